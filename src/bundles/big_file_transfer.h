// Writes large files off the main thread: each write runs on a worker thread of its own, goes to a
// temporary beside the file, is flushed and synced, and then renamed over the file, so a file is
// always either its old or its new whole self. Every write reports exactly once, true or false,
// through its callback, which runs on the main thread in the frame after the write ended; then its
// entries are gone from the pools. A second write to a path whose write is still running waits for
// that one and then runs, so neither callback is lost and no worker is overwritten.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace StageUtils {

class BigFileTransfer : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BigFileTransfer"};
  static constexpr const char* kObjectName = "BigFileTransfer1";

  using OnWriteComplete = std::function<void(bool success)>;

  static BigFileTransfer* instance;
  static bool log;

  // Writes `data` to `savePath` (replacing any file) on a worker thread. Without an instance, one is
  // made on an object of its own, kept across scene loads. Null `data` writes nothing and reports
  // false ("Data Not Saved").
  static void WriteAllBytesAsync(std::shared_ptr<const std::string> data, const std::string& savePath,
                                 OnWriteComplete callback);

  // Writes started and not yet reported.
  std::size_t Pending() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Write {
    std::shared_ptr<const std::string> data;
    OnWriteComplete callback;
  };

  void Begin(const std::string& path, Write write);
  void Work(const std::string& path);
  qe::Routine Watch(std::string path);

  mutable std::mutex lock_;
  // NOLINTBEGIN(readability-identifier-naming): the names the game's design gives these pools
  std::map<std::string, std::shared_ptr<const std::string>> dataPool;
  std::map<std::string, std::thread> threadPool;
  std::map<std::string, bool> completedFlagPool;
  std::map<std::string, OnWriteComplete> callbackPool;
  // NOLINTEND(readability-identifier-naming)
  std::map<std::string, bool> resultPool_;
  std::map<std::string, std::vector<Write>> waiting_;  // later writes to a path that is being written
};

}  // namespace StageUtils
