// Progress of work that finishes on a later frame (a scene load, a web request). Routines can await it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qe {

class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float progress) { progress_ = progress; }
  // Marks the work done and runs the completion callbacks once.
  void Complete() {
    if (done_) return;
    done_ = true;
    auto callbacks = std::move(onCompleted_);
    for (auto& callback : callbacks) callback();
  }
  void OnCompleted(std::function<void()> callback) {
    if (done_)
      callback();
    else
      onCompleted_.push_back(std::move(callback));
  }

 private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void()>> onCompleted_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace qe
