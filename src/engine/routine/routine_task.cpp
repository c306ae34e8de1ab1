/*
 * Records what a suspended routine waits for, so that the scheduler can later decide when to
 * resume it. Each Await method stores the suspended coroutine and the kind of wait, plus the data
 * for that kind. The scheduler's Resume clears these fields before the coroutine runs on.
 */
#include "engine/routine/routine_task.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/engine.h"

namespace qe::detail {
namespace {
// Absorbs the rounding of float durations and of the summed frame steps, so that 0.5 s at 1/60 s
// steps ends on frame 30 and not 31. Far below one frame at any real frame rate.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

void RoutineTask::Await(std::coroutine_handle<> at, WaitKind kind, double seconds) {
  resumePoint = at;
  wait = kind;
  const Engine& engine = scheduler->engine_;
  const FrameTime& time = engine.Time();
  waitFrame = time.frameCount;
  switch (kind) {
    case WaitKind::ScaledTime:
      // A wait of 0.5 s begun at time 2.0 gives 2.4999. Negative durations count as 0, which
      // leaves the frame check to decide.
      waitUntil = time.time + std::max(seconds, 0.0) - kTimeEpsilon;
      break;
    case WaitKind::UnscaledTime:
      waitUntil = time.unscaledTime + std::max(seconds, 0.0) - kTimeEpsilon;
      break;
    case WaitKind::EndOfFrame:
      // Awaited in frame 7 before its EndOfFrame phase, the wait targets frame 7; during that
      // phase, later or between frames, it targets frame 8.
      if (!engine.InFrame() || engine.Phase() >= FramePhase::EndOfFrame) ++waitFrame;
      scheduler->endOfFrameAwaited_ = true;
      break;
    default:
      break;
  }
}

void RoutineTask::AwaitCondition(std::coroutine_handle<> at, std::function<bool()> until) {
  resumePoint = at;
  wait = WaitKind::Condition;
  condition = std::move(until);
}

void RoutineTask::AwaitOperation(std::coroutine_handle<> at, AsyncOperationPtr done) {
  resumePoint = at;
  wait = WaitKind::Operation;
  operation = std::move(done);
}

void RoutineTask::AwaitRoutine(std::coroutine_handle<> at, std::weak_ptr<RoutineTask> other) {
  resumePoint = at;
  wait = WaitKind::Routine;
  awaited = std::move(other);
}

void RoutineTask::Stop() {
  // Stop can be called from outside the scheduler, so it needs its own Busy for the ended record
  // to be removed.
  RoutineScheduler::Busy busy(*scheduler);
  scheduler->Stop(*this);
}

void RoutineTask::LogException(const std::exception_ptr& exception) const {
  std::string what = "an unknown exception";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // The owner may be gone by now; the message then leaves out its name.
  const Component* component = owner.Get();
  const std::string of = component ? " of '" + component->GetGameObject().Name() + "'" : "";
  Log("Routine" + of + " ended by an exception: " + what);
}

}  // namespace qe::detail
