// The scheduler's record of one started routine: its chain of coroutines, its owner and what it waits
// for. Shared by the awaiters (which fill in the wait) and the scheduler (which checks and ends it).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/async_operation.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace qe {

class RoutineScheduler;

namespace detail {

enum class WaitKind : std::uint8_t {
  None,  // running, or ended
  NextFrame,
  ScaledTime,
  UnscaledTime,
  EndOfFrame,
  Condition,
  Operation,
  Routine,  // another started routine
};

struct RoutineTask {
  RoutineScheduler* scheduler = nullptr;
  Weak<Component> owner;                // named in messages; the scheduler also keys routines by owner
  std::coroutine_handle<> root;         // owned: destroying it destroys the whole chain of coroutines
  std::coroutine_handle<> resumePoint;  // the innermost coroutine of the chain, where it is suspended

  WaitKind wait = WaitKind::None;
  std::int64_t waitFrame = 0;  // the frame the wait began in; for EndOfFrame, the frame whose end it awaits
  double waitUntil = 0;        // for the time waits: the time at which it is over
  std::function<bool()> condition;
  AsyncOperationPtr operation;
  std::weak_ptr<RoutineTask> awaited;

  bool running = false;   // the scheduler is inside its code (its coroutines or its condition)
  bool stopping = false;  // stopped or finished; a running routine ends at its next wait
  bool ended = false;     // its coroutines are destroyed

  // Suspends on a frame or time wait (`seconds` is read by the time waits only).
  void Await(std::coroutine_handle<> at, WaitKind kind, double seconds);
  void AwaitCondition(std::coroutine_handle<> at, std::function<bool()> until);
  void AwaitOperation(std::coroutine_handle<> at, AsyncOperationPtr done);
  void AwaitRoutine(std::coroutine_handle<> at, std::weak_ptr<RoutineTask> other);
  void Stop();
  // Logs an exception that ended this routine, in one line.
  void LogException(const std::exception_ptr& exception) const;
};

}  // namespace detail
}  // namespace qe
