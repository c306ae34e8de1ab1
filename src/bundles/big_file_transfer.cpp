/*
 * Saves byte buffers to files on worker threads and reports each result from a routine. Begin
 * files a write under its path in the pools and starts the thread; Work writes the file and raises
 * the path's flag; Watch polls that flag, clears the entries, joins the thread, calls back and
 * begins the next waiting write. The pools are shared by both sides, so they are touched only
 * under `lock_`.
 */
#include "bundles/big_file_transfer.h"

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/storage/durable_file.h"

namespace StageUtils {

BigFileTransfer* BigFileTransfer::instance = nullptr;
bool BigFileTransfer::log = false;

void BigFileTransfer::Awake() {
  qe::Engine& engine = GetEngine();
  if (!engine.Find(kObjectName)) {
    engine.DontDestroyOnLoad(&GetGameObject());
    GetGameObject().SetName(kObjectName);
  }
  instance = this;
}

// The threads are swapped out and joined without the lock, because Work needs it to finish;
// joining while holding it would deadlock.
void BigFileTransfer::OnDestroy() {
  std::map<std::string, std::thread> threads;
  {
    std::lock_guard guard(lock_);
    threads.swap(threadPool);
  }
  for (auto& [path, thread] : threads)
    if (thread.joinable()) thread.join();
  if (instance == this) instance = nullptr;
}

void BigFileTransfer::WriteAllBytesAsync(std::shared_ptr<const std::string> data, const std::string& savePath,
                                         OnWriteComplete callback) {
  // The code below uses `instance` at once, so this relies on Awake having run by the time
  // AddComponent returns.
  if (!instance) qe::Engine::Current().CreateObject(kObjectName)->AddComponent<BigFileTransfer>();
  if (log) qe::Log("save path API start: " + savePath);
  Write write{std::move(data), std::move(callback)};
  {
    std::lock_guard guard(instance->lock_);
    // A path keeps its flag from Begin until Watch clears it, so an entry here means a write is
    // still running or not yet reported.
    if (instance->completedFlagPool.contains(savePath)) {
      instance->waiting_[savePath].push_back(std::move(write));
      return;
    }
  }
  instance->Begin(savePath, std::move(write));
}

// Running and waiting writes both count: one running and two queued for the same path give 3.
std::size_t BigFileTransfer::Pending() const {
  std::lock_guard guard(lock_);
  std::size_t count = completedFlagPool.size();
  for (const auto& [path, writes] : waiting_) count += writes.size();
  return count;
}

void BigFileTransfer::Begin(const std::string& path, Write write) {
  {
    std::lock_guard guard(lock_);
    // Null data leaves no entry, which Work takes as nothing to save and reports as false.
    if (write.data) dataPool[path] = std::move(write.data);
    completedFlagPool[path] = false;
    callbackPool[path] = std::move(write.callback);
    // The thread starts while the lock is held, so Work can't look into the pools before they are
    // complete.
    threadPool[path] = std::thread([this, path] { Work(path); });
  }
  qe::StartRoutine(*this, Watch(path));
}

void BigFileTransfer::Work(const std::string& path) {
  std::shared_ptr<const std::string> data;
  {
    std::lock_guard guard(lock_);
    // Sharing the pointer lets the slow write run without the lock.
    if (auto it = dataPool.find(path); it != dataPool.end()) data = it->second;
  }
  bool saved = false;
  if (!data) {
    qe::Log("Data Not Saved");
  } else if (auto written = qe::WriteFileAtomically(path, *data); !written) {
    qe::Log(written.Message());
  } else {
    saved = true;
    if (log) qe::Log("data saved!- used threading for path: " + path);
  }
  std::lock_guard guard(lock_);
  dataPool.erase(path);
  resultPool_[path] = saved;
  // The result and the flag are set under one lock, so Watch never sees a finished write without
  // its result.
  completedFlagPool[path] = true;
}

qe::Routine BigFileTransfer::Watch(std::string path) {
  co_await qe::NextFrame();
  auto finished = [this, path] {
    std::lock_guard guard(lock_);
    auto it = completedFlagPool.find(path);
    return it == completedFlagPool.end() || it->second;
  };
  co_await qe::Until(finished);
  std::thread worker;
  OnWriteComplete callback;
  bool saved = false;
  std::vector<Write> next;
  {
    std::lock_guard guard(lock_);
    if (!completedFlagPool.contains(path)) {
      if (log) qe::Log("could not find the flag in the pool!");
      co_return;
    }
    // Everything is moved out first because the callback must run unlocked: it may call Pending,
    // which takes the same non-recursive mutex.
    worker = std::move(threadPool[path]);
    threadPool.erase(path);
    callback = std::move(callbackPool[path]);
    callbackPool.erase(path);
    saved = resultPool_[path];
    resultPool_.erase(path);
    completedFlagPool.erase(path);
    if (auto it = waiting_.find(path); it != waiting_.end()) {
      next = std::move(it->second);
      waiting_.erase(it);
    }
  }
  if (worker.joinable()) worker.join();
  if (callback) callback(saved);
  if (next.empty()) co_return;
  Begin(path, std::move(next.front()));
  std::lock_guard guard(lock_);
  auto& rest = waiting_[path];
  // With A, B and C waiting, A has just begun, and B and C go back in front of any write queued in
  // the meantime.
  rest.insert(rest.begin(), std::make_move_iterator(next.begin() + 1), std::make_move_iterator(next.end()));
  if (rest.empty()) waiting_.erase(path);
}

}  // namespace StageUtils
