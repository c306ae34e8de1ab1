// Web requests: GET into memory or into a file, and reads of "file://" addresses.
//
// The transfers run on one worker thread of the `WebClient` (libcurl); the main thread only hands
// requests over and, at the start of every frame, takes the progress and the finished results back.
// A request is an async operation, so a routine waits for it with `co_await`:
//
//   auto request = engine.System<qe::WebClient>().Get("https://example.org/list.json");
//   co_await request;
//   if (request->Response().Succeeded()) Use(request->Response().body);
//
// Every request is bounded: a connect time-out, an abort when the transfer stays below a speed
// for a while, a cap on the body's size, at most a few redirects and only to https addresses. TLS
// peers are verified, no cookies are kept or sent, and every request carries the client's user agent.
// The first address of a request must be https, http to the loopback interface (the tests' server),
// or a "file://" address inside the client's file root; anything else fails without a transfer.
//
// A download into a file is written to "<destination>.part" and becomes the destination only after a
// 2xx status, a complete body and the caller's check of the finished file; anything else deletes the
// temporary and the destination is left as it was. The file is flushed, not synced, before the
// rename: a caller that keeps it across power cuts checks it when it opens it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/async_operation.h"
#include "engine/core/result.h"

namespace qe {

enum class WebError {
  None,
  Refused,    // the address is not one the client may fetch (scheme, host or file outside the root)
  Network,    // no connection, a time-out, a too-slow transfer, a cut-short body, a refused redirect
  Status,     // the server answered with a status outside 200..299
  TooLarge,   // the body is larger than the cap
  Rejected,   // the body arrived whole but the caller's check refused it
  Cancelled,  // Cancel(), CancelAll() or the client's end
  File,       // the destination could not be written
};

struct WebResponse {
  WebError error = WebError::None;
  long status = 0;          // the last HTTP status, 0 without one (file reads, no connection)
  std::string message;      // why it failed, in words; empty on success
  std::string body;         // the body of a request into memory
  std::string contentType;  // the server's Content-Type, if it gave one
  std::uint64_t bytes = 0;  // the bytes received

  bool Succeeded() const { return error == WebError::None; }
};

struct WebLimits {
  long connectTimeoutSeconds = 10;
  // A transfer slower than this many bytes a second for `lowSpeedSeconds` is ended.
  long lowSpeedBytesPerSecond = 256;
  long lowSpeedSeconds = 10;
  std::uint64_t maxBytes = 64ull << 20;
  long maxRedirects = 3;
};

struct WebClientOptions {
  std::string userAgent = "Quillory";
  WebLimits limits;
  // The folder "file://" addresses may read from (the shipped sample content); empty allows none.
  std::filesystem::path fileRoot;
  // The certificates (a PEM file) TLS peers must chain to; empty: the system's.
  std::filesystem::path trustedCertificates;
};

// Checks a finished download before it replaces the destination. Runs on the worker thread, so it
// must not touch the engine; a failure's message becomes the response's message.
using DownloadCheck = std::function<Status(const std::filesystem::path& downloaded)>;

class WebRequest final : public AsyncOperation {
 public:
  // The result; complete once the request is done (IsDone()).
  const WebResponse& Response() const { return response_; }
  const std::string& Address() const { return address_; }
  // Ends the transfer; the request completes as Cancelled on the next frame. Nothing once it is done.
  void Cancel() { cancelled_ = true; }
  bool CancelRequested() const { return cancelled_; }

 private:
  friend class WebClient;
  explicit WebRequest(std::string address) : address_(std::move(address)) {}

  std::string address_;
  WebResponse response_;
  std::atomic<bool> cancelled_ = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace qe
