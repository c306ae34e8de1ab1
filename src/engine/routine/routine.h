// Routines: behaviour that spans frames, written as C++20 coroutines.
//
//   qe::Routine ShowHintLater(Hint& hint) {
//     co_await qe::Seconds(8);
//     hint.Show();
//   }
//   handle = qe::StartRoutine(*this, ShowHintLater(hint));   // start_routine.h
//
// Inside a routine, `co_await` takes the waits of waits.h, another Routine (it runs at once as part of
// this one, which goes on right after it finishes), a RoutineHandle (until that routine has ended) and
// an AsyncOperationPtr (until it is done; a null or done operation does not suspend). Nothing else can
// be awaited, so only the scheduler ever resumes a routine.
//
// An exception that leaves a child routine comes out of the parent's `co_await`; one that leaves the
// routine that was started is logged in one line and ends it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/async_operation.h"
#include "engine/routine/routine_handle.h"
#include "engine/routine/routine_task.h"
#include "engine/routine/waits.h"

namespace qe {

class Routine;

namespace detail {

class RoutinePromise;
using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Frame and time waits: always suspend; the scheduler decides when they are over.
struct FrameWaitAwaiter {
  RoutineTask& task;
  WaitKind kind;
  double seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> at) const { task.Await(at, kind, seconds); }
  void await_resume() const noexcept {}
};

struct ConditionAwaiter {
  RoutineTask& task;
  std::function<bool()> condition;

  bool await_ready() const { return !task.stopping && (!condition || condition()); }
  void await_suspend(std::coroutine_handle<> at) { task.AwaitCondition(at, std::move(condition)); }
  void await_resume() const noexcept {}
};

struct OperationAwaiter {
  RoutineTask& task;
  AsyncOperationPtr operation;

  bool await_ready() const noexcept { return !task.stopping && (!operation || operation->IsDone()); }
  void await_suspend(std::coroutine_handle<> at) { task.AwaitOperation(at, std::move(operation)); }
  void await_resume() const noexcept {}
};

struct HandleAwaiter {
  RoutineTask& task;
  RoutineHandle handle;

  bool await_ready() const { return !task.stopping && !handle.IsAlive(); }
  void await_suspend(std::coroutine_handle<> at) { task.AwaitRoutine(at, handle.task_); }
  void await_resume() const noexcept {}
};

// Runs the child at once; the child's end resumes the parent, or hands back to the scheduler when the
// routine was stopped meanwhile.
struct ChildAwaiter;

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(RoutineCoroutine finished) const noexcept;
  void await_resume() const noexcept {}
};

class RoutinePromise {
 public:
  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception();

  FrameWaitAwaiter await_transform(NextFrame) { return {*task, WaitKind::NextFrame, 0}; }
  FrameWaitAwaiter await_transform(EndOfFrame) { return {*task, WaitKind::EndOfFrame, 0}; }
  FrameWaitAwaiter await_transform(Seconds wait) { return {*task, WaitKind::ScaledTime, wait.seconds}; }
  FrameWaitAwaiter await_transform(SecondsRealtime wait) { return {*task, WaitKind::UnscaledTime, wait.seconds}; }
  ConditionAwaiter await_transform(Until wait) { return {*task, std::move(wait.condition)}; }
  OperationAwaiter await_transform(AsyncOperationPtr operation) { return {*task, std::move(operation)}; }
  HandleAwaiter await_transform(const RoutineHandle& handle) { return {*task, handle}; }
  ChildAwaiter await_transform(Routine&& child);

  RoutineTask* task = nullptr;           // set when started or awaited
  std::coroutine_handle<> continuation;  // the awaiting parent, for a child
  std::exception_ptr exception;          // what left a child, rethrown in the parent
};

}  // namespace detail

// The return type of a routine. Lazy: the body does not run until the routine is started or awaited.
// Owns the coroutine until then; a routine that is never started is destroyed without running.
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      coroutine_ = std::exchange(other.coroutine_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // False for a default-constructed or moved-from routine.
  explicit operator bool() const { return static_cast<bool>(coroutine_); }

 private:
  friend class detail::RoutinePromise;
  friend struct detail::ChildAwaiter;
  friend class RoutineScheduler;
  explicit Routine(detail::RoutineCoroutine coroutine) : coroutine_(coroutine) {}
  detail::RoutineCoroutine Release() { return std::exchange(coroutine_, {}); }
  void Reset() {
    if (coroutine_) std::exchange(coroutine_, {}).destroy();
  }

  detail::RoutineCoroutine coroutine_;
};

namespace detail {

struct ChildAwaiter {
  RoutineTask& task;
  Routine child;

  bool await_ready() const noexcept { return !task.stopping && !child; }
  std::coroutine_handle<> await_suspend(RoutineCoroutine parent) const noexcept {
    task.resumePoint = parent;
    if (task.stopping || !child) return std::noop_coroutine();
    RoutinePromise& promise = child.coroutine_.promise();
    promise.task = &task;
    promise.continuation = parent;
    return child.coroutine_;
  }
  void await_resume() const {
    if (child && child.coroutine_.promise().exception) std::rethrow_exception(child.coroutine_.promise().exception);
  }
};

inline Routine RoutinePromise::get_return_object() noexcept { return Routine(RoutineCoroutine::from_promise(*this)); }

inline ChildAwaiter RoutinePromise::await_transform(Routine&& child) { return {*task, std::move(child)}; }

inline void RoutinePromise::unhandled_exception() {
  if (continuation)
    exception = std::current_exception();
  else
    task->LogException(std::current_exception());
}

inline std::coroutine_handle<> FinalAwaiter::await_suspend(RoutineCoroutine finished) const noexcept {
  RoutinePromise& promise = finished.promise();
  if (!promise.continuation) {
    promise.task->stopping = true;  // the started routine is over; the scheduler destroys it
    return std::noop_coroutine();
  }
  if (promise.task->stopping) return std::noop_coroutine();
  return promise.continuation;
}

}  // namespace detail
}  // namespace qe
