// A real HTTP server on the loopback interface for tests: it serves the files of a content folder
// and can be told to misbehave on any path, the way real servers and networks do. It logs every
// request it saw.
//
//   qe::testing::LoopbackServer server(folder);
//   server.Misbehave("/app/checksum.json", {Misbehaviour::Kind::Status500});
//   client.Get(server.Url("/app/checksum.json"));
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace qe::testing {

struct Misbehaviour {
  enum class Kind {
    Stall,          // answers nothing until Release() or the server's end
    Drip,           // sends the file a few bytes at a time, slowly
    Truncate,       // announces the whole file, sends half of it and closes the connection
    WrongType,      // the file, as "text/html"
    Huge,           // a body of `bytes` bytes (announced, or chunked when `bytes` is 0: endless)
    RedirectLoop,   // a redirect to the same path, for ever
    RedirectTo,     // a redirect to `text`
    ErrorPage200,   // an HTML error page with status 200
    Status500,      // an HTML error page with status 500
    MalformedJson,  // status 200, "application/json", a body that is not JSON
    Body,           // status 200 with `text` as the body
    SetCookie,      // the file, with a cookie set
  };
  Misbehaviour(Kind what = Kind::Stall, std::string with = {}, std::uint64_t size = 0,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20))
      : kind(what), text(std::move(with)), bytes(size), dripInterval(interval) {}

  Kind kind;
  std::string text;
  std::uint64_t bytes;
  std::chrono::milliseconds dripInterval;
};

struct SeenRequest {
  std::string path;
  std::string userAgent;
  std::string cookie;
};

// A certificate and its private key (PEM files) for a server that speaks TLS.
struct TlsIdentity {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
};

class LoopbackServer {
 public:
  explicit LoopbackServer(std::filesystem::path contentFolder, std::optional<TlsIdentity> tls = std::nullopt);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:PORT" + path ("https://..." with TLS).
  std::string Url(const std::string& path) const;

  void Misbehave(const std::string& path, Misbehaviour misbehaviour);
  void Behave(const std::string& path);
  // Ends every stall.
  void Release();

  // Stops listening (connections are refused) and starts again on the same port.
  void GoDown();
  void ComeBack();

  std::vector<SeenRequest> Requests() const;
  // How many requests asked for `path`.
  int RequestsFor(const std::string& path) const;
  // Whether a request is being held by a stall right now.
  bool Stalling() const { return stalling_ > 0; }

 private:
  void Start(int port);
  void Stop();

  std::filesystem::path folder_;
  std::optional<TlsIdentity> tls_;
  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::atomic<bool> releasing_ = false;  // also read by the providers of dripping and endless bodies
  std::atomic<int> stalling_ = 0;
  std::map<std::string, Misbehaviour> misbehaviours_;
  std::vector<SeenRequest> seen_;
};

}  // namespace qe::testing
