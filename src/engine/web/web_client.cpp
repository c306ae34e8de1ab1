/*
 * Carries requests from the main thread to one worker thread and their results back. Submit puts a
 * job in two lists: the worker empties the queue and runs the transfers on a curl multi handle,
 * while the open list keeps each job until DeliverResults completes it in the Input phase. The
 * mutex guards both lists, the stop flag, the wake handle and each job's `done`, which passes the
 * job's response from the worker to the main thread.
 */
#include "engine/web/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "engine/web/web_address.h"
#include "engine/web/web_job.h"
#include "engine/web/web_transfer.h"

namespace qe {
namespace {

// How long the worker sleeps at most between looks at cancel flags when nothing wakes it.
constexpr int kWorkerPollMilliseconds = 50;

void InitialiseCurlOnce() {
  static std::once_flag once;
  // Global set-up belongs to the process, while there may be several clients, one per engine.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebClient::WebClient(Engine& /*engine*/) { InitialiseCurlOnce(); }

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Cuts the worker's wait short, so the join below doesn't have to sit out the poll time.
    if (wakeHandle_) curl_multi_wakeup(static_cast<CURLM*>(wakeHandle_));
  }
  if (worker_.joinable()) worker_.join();
  // Jobs the worker never took from the queue are still open. The worker has ended, so no lock is
  // needed.
  for (auto& job : open_)
    if (!job->done) AbandonTransfer(*job, WebError::Cancelled, "the web client ended");
}

void WebClient::Configure(WebClientOptions options) { options_ = std::move(options); }

WebRequestPtr WebClient::Get(std::string address) { return Submit(std::move(address), {}, {}); }

WebRequestPtr WebClient::GetToFile(std::string address, std::filesystem::path destination, DownloadCheck check) {
  return Submit(std::move(address), std::move(destination), std::move(check));
}

WebRequestPtr WebClient::Submit(std::string address, std::filesystem::path destination, DownloadCheck check) {
  auto job = std::make_shared<Job>();
  // Copies the address, so it has to come before the move on the next line.
  job->request = WebRequestPtr(new WebRequest(address));
  job->address = std::move(address);
  job->destination = std::move(destination);
  job->check = std::move(check);
  job->options = options_;
  {
    std::lock_guard lock(mutex_);
    // Both lists change under one lock, so the worker can't finish a job that is not yet in
    // `open_`. If there is no wake handle yet, the worker finds the job anyway, as it empties the
    // queue before its first wait.
    queued_.push_back(job);
    open_.push_back(job);
    if (wakeHandle_) curl_multi_wakeup(static_cast<CURLM*>(wakeHandle_));
  }
  EnsureWorker();
  return job->request;
}

void WebClient::CancelAll() {
  std::lock_guard lock(mutex_);
  // Only sets flags; the worker drops the running transfers on its next pass, and DeliverResults
  // completes them after that.
  for (auto& job : open_) job->request->Cancel();
  if (wakeHandle_) curl_multi_wakeup(static_cast<CURLM*>(wakeHandle_));
}

std::size_t WebClient::OpenRequests() const {
  std::lock_guard lock(mutex_);
  return open_.size();
}

void WebClient::RunPhase(FramePhase phase) {
  if (phase == FramePhase::Input) DeliverResults();
}

void WebClient::DeliverResults() {
  std::vector<std::shared_ptr<Job>> finished;
  {
    std::lock_guard lock(mutex_);
    for (auto& job : open_) {
      const auto expected = job->expected.load();
      // 512 of 2048 bytes gives 0.25. The cap keeps progress at 1 when more arrives than was
      // announced, and an unknown length leaves it as it is.
      if (expected > 0)
        job->request->SetProgress(static_cast<float>(std::min(job->received.load(), expected)) /
                                  static_cast<float>(expected));
      if (job->done) finished.push_back(job);
    }
    // Under the same lock as the loop above; otherwise a job finishing in between would be erased
    // without being delivered.
    std::erase_if(open_, [](const auto& job) { return job->done; });
  }
  // Completed outside the lock: the mutex is not recursive, so code reached from here that makes a
  // new request would otherwise deadlock.
  for (auto& job : finished) {
    job->request->response_ = std::move(job->response);
    job->request->Complete();
  }
}

void WebClient::EnsureWorker() {
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void WebClient::Work() {
  CURLM* multi = curl_multi_init();
  {
    std::lock_guard lock(mutex_);
    wakeHandle_ = multi;
  }
  std::map<Job*, CURL*> running;
  // Has to be the worker's last write to a job, since the main thread may take the response as
  // soon as `done` is set.
  auto publish = [this](Job& job) {
    std::lock_guard lock(mutex_);
    job.done = true;
  };
  auto drop = [&](Job& job, CURL* easy, WebError error, const char* message) {
    // The transfer leaves the multi handle and is cleaned up before the job is abandoned, so
    // libcurl no longer works on it by then.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    AbandonTransfer(job, error, message);
    running.erase(&job);
    publish(job);
  };
  std::vector<std::shared_ptr<Job>> keep;  // holds the running jobs alive
  for (;;) {
    std::deque<std::shared_ptr<Job>> arrived;
    {
      std::lock_guard lock(mutex_);
      // Jobs still queued at this point are left for the destructor to cancel.
      if (stopping_) break;
      arrived.swap(queued_);
    }
    for (auto& job : arrived) {
      auto address = CheckAddress(job->address, job->options.fileRoot);
      if (!address) {
        AbandonTransfer(*job, WebError::Refused, address.Message());
        publish(*job);
      } else if (const auto* file = std::get_if<FileAddress>(&*address)) {
        ReadFileAddress(*job, file->file);
        publish(*job);
      } else if (CURL* easy = StartTransfer(*job)) {
        curl_multi_add_handle(multi, easy);
        running.emplace(job.get(), easy);
        // `running` holds bare pointers, so this share keeps the job valid for the worker,
        // whatever happens to the open list.
        keep.push_back(job);
      } else {
        FinishTransfer(*job, nullptr, CURLE_OK);
        publish(*job);
      }
    }
    for (auto it = running.begin(); it != running.end();) {
      // Steps on before the drop, which erases the current entry and would leave the iterator
      // invalid.
      auto [job, easy] = *it++;
      if (job->request->CancelRequested()) drop(*job, easy, WebError::Cancelled, "cancelled");
    }
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Handle and result are copied out first, because the message is no longer valid once its
      // handle is removed.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      Job* job = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&job));
      FinishTransfer(*job, easy, result);
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      running.erase(job);
      publish(*job);
    }
    std::erase_if(keep, [&](const auto& job) { return !running.contains(job.get()); });
    // A wake-up sent before this call still ends it at once, so a job queued during the pass is
    // not held up.
    curl_multi_poll(multi, nullptr, 0, kWorkerPollMilliseconds, nullptr);
  }
  // Walks a copy, because each drop erases from `running`.
  for (auto [job, easy] : std::map<Job*, CURL*>(running)) drop(*job, easy, WebError::Cancelled, "the web client ended");
  {
    std::lock_guard lock(mutex_);
    // Cleared under the lock before the handle is freed, so Submit, CancelAll and the destructor
    // can't wake a handle that is gone.
    wakeHandle_ = nullptr;
  }
  curl_multi_cleanup(multi);
}

}  // namespace qe
