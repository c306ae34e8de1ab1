// A weak reference to a started routine: ask whether it still runs, stop it, or co_await its end.
#pragma once

#include <memory>

namespace qe {

class RoutineScheduler;

namespace detail {
struct RoutineTask;
struct HandleAwaiter;
}  // namespace detail

class RoutineHandle {
 public:
  // An empty handle: not running, and stopping it does nothing.
  RoutineHandle() = default;

  // False once the routine finished, was stopped (also from inside itself) or ended by an exception.
  bool IsAlive() const;
  // Ends the routine and destroys its coroutines now; a routine that stops itself ends at its next
  // co_await. Does nothing when it is not running.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  friend struct detail::HandleAwaiter;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}

  std::weak_ptr<detail::RoutineTask> task_;
};

}  // namespace qe
