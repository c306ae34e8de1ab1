// The engine's web client: one per engine (`engine.System<qe::WebClient>()`), one worker thread.
// See web_request.h for what a request may fetch and how it ends.
//
// Results reach the main thread in the Input phase, the first phase of a frame: a request's
// progress (0..1 of a known length) is updated there, and a finished request completes there, so
// routines awaiting it resume in the Routines phase of the same frame. The main thread never blocks
// on the network: handing a request over and taking results back only move data under a lock.
//
// The client's end (the engine's) cancels every request and does not wait for a server: a transfer
// that is still open is dropped, and its temporary file deleted.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/system.h"
#include "engine/web/web_request.h"

namespace qe {

class Engine;

class WebClient final : public EngineSystem {
 public:
  explicit WebClient(Engine& engine);
  ~WebClient() override;
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Takes effect for the requests made after it.
  void Configure(WebClientOptions options);
  const WebClientOptions& Options() const { return options_; }

  // GET into memory.
  WebRequestPtr Get(std::string address);
  // GET into `destination` (its folder must exist), kept only when `check` accepts the finished file.
  WebRequestPtr GetToFile(std::string address, std::filesystem::path destination, DownloadCheck check = {});

  // Cancels every open request; each completes as Cancelled on the next frame.
  void CancelAll();
  // Requests handed over and not yet completed.
  std::size_t OpenRequests() const;

  void RunPhase(FramePhase phase) override;

  struct Job;

 private:
  WebRequestPtr Submit(std::string address, std::filesystem::path destination, DownloadCheck check);
  void EnsureWorker();
  void Work();
  void DeliverResults();

  WebClientOptions options_;
  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<Job>> queued_;  // handed over, not yet taken by the worker
  std::vector<std::shared_ptr<Job>> open_;   // every job not yet completed on the main thread
  bool stopping_ = false;
  void* wakeHandle_ = nullptr;  // the worker's curl multi handle, to interrupt its wait
  std::thread worker_;
};

}  // namespace qe
