/*
 * Drives started routines by resuming suspended coroutines whose wait is over. Start lists a task
 * and runs it to its first wait; RunPhase then asks IsReady about each listed task and passes the
 * ready ones to Resume. Stopping and finishing both lead to End, which destroys the coroutines at
 * once but leaves the record in the lists. RemoveEnded frees the records when the outermost Busy
 * goes, so End must run under a Busy.
 */
#include "engine/routine/routine_scheduler.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace qe {

using detail::RoutineTask;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {}

// The size is read again on each turn, so a routine started by a destructor during the loop would
// be ended too.
RoutineScheduler::~RoutineScheduler() {
  Busy busy(*this);
  for (std::size_t i = 0; i < tasks_.size(); ++i) End(*tasks_[i]);
}

// When a routine resumed by RunPhase calls StopAll, busy_ goes from 1 to 2 and back to 1, so the
// lists stay intact until RunPhase itself returns.
RoutineScheduler::Busy::~Busy() {
  if (--scheduler_.busy_ == 0 && scheduler_.anyEnded_) scheduler_.RemoveEnded();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine || !owner.IsAlive()) return {};
  if (!owner.GetGameObject().ActiveInHierarchy()) {
    Log("Coroutine couldn't be started because the game object '" + owner.GetGameObject().Name() + "' is inactive!");
    return {};
  }
  Busy busy(*this);
  auto task = std::make_shared<RoutineTask>();
  task->scheduler = this;
  task->owner = &owner;
  const detail::RoutineCoroutine coroutine = routine.Release();
  coroutine.promise().task = task.get();
  task->root = coroutine;
  task->resumePoint = coroutine;
  // Listed before its first run, so that a StopAll called from inside that run finds it.
  tasks_.push_back(task);
  byOwner_[&owner].push_back(task.get());
  RoutineHandle handle(task);
  Resume(*task);
  return handle;
}

void RoutineScheduler::StopAll(const Component& owner) {
  // Taken before the lookup: it keeps the owner's entry from being erased while the loop reads it.
  Busy busy(*this);
  const auto found = byOwner_.find(&owner);
  if (found == byOwner_.end()) return;
  // Indexed: stopping runs destructors, which may start more routines on this owner (stopped too).
  const std::vector<RoutineTask*>& owned = found->second;
  for (std::size_t i = 0; i < owned.size(); ++i) Stop(*owned[i]);
}

std::size_t RoutineScheduler::RunningCount() const {
  std::size_t count = 0;
  for (const auto& task : tasks_)
    if (!task->stopping) ++count;
  return count;
}

void RoutineScheduler::RunPhase(FramePhase phase) {
  if (phase == FramePhase::EndOfFrame) {
    if (!endOfFrameAwaited_) return;
    // Cleared before the pass, so that a routine which awaits the end of frame again during it
    // sets the flag for the next frame.
    endOfFrameAwaited_ = false;
  } else if (phase != FramePhase::Routines) {
    return;
  }
  Busy busy(*this);
  // Routines started during the pass join the next one.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the record and not to the vector slot, so a routine started during Resume may grow
    // tasks_.
    RoutineTask& task = *tasks_[i];
    if (IsReady(task, phase)) Resume(task);
  }
}

void RoutineScheduler::OnObjectDeactivated(GameObject& object) {
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) StopAll(*components[i]);
}

void RoutineScheduler::OnComponentDestroyed(Component& component) { StopAll(component); }

bool RoutineScheduler::IsReady(RoutineTask& task, FramePhase phase) {
  const FrameTime& time = engine_.Time();
  if (phase == FramePhase::EndOfFrame) return task.wait == WaitKind::EndOfFrame && time.frameCount >= task.waitFrame;
  switch (task.wait) {
    case WaitKind::NextFrame:
      // Strictly later: a wait begun in frame 10 is over in frame 11 at the earliest, even for
      // zero seconds.
      return time.frameCount > task.waitFrame;
    case WaitKind::ScaledTime:
      return time.frameCount > task.waitFrame && time.time >= task.waitUntil;
    case WaitKind::UnscaledTime:
      return time.frameCount > task.waitFrame && time.unscaledTime >= task.waitUntil;
    case WaitKind::Condition:
      return ConditionHolds(task);
    case WaitKind::Operation:
      return !task.operation || task.operation->IsDone();
    case WaitKind::Routine: {
      const auto other = task.awaited.lock();
      // An expired pointer means the record was already removed, which also counts as finished.
      return !other || other->stopping;
    }
    case WaitKind::None:
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

bool RoutineScheduler::ConditionHolds(RoutineTask& task) {
  if (!task.condition) return true;
  // Marked running: the condition may stop its own routine, which must not destroy it mid-call.
  task.running = true;
  bool holds = false;
  try {
    holds = task.condition();
  } catch (...) {
    task.LogException(std::current_exception());
    task.stopping = true;
  }
  task.running = false;
  if (!task.stopping) return holds;
  // Reached when the condition threw or stopped its own routine. Its call has returned, so
  // destroying it is possible now, and false keeps RunPhase from resuming the destroyed chain.
  End(task);
  return false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  // The old wait is cleared before resuming because the coroutine stores its next wait in these
  // same fields.
  task.wait = WaitKind::None;
  task.condition = nullptr;
  task.operation.reset();
  task.awaited.reset();
  task.running = true;
  task.resumePoint.resume();
  task.running = false;
  if (task.stopping) End(task);
}

void RoutineScheduler::Stop(RoutineTask& task) {
  if (task.running)
    task.stopping = true;
  else
    End(task);
}

void RoutineScheduler::End(RoutineTask& task) {
  // The flags are set before any game code runs, so a destructor that stops this routine again
  // returns here instead of destroying it twice.
  if (task.ended) return;
  task.ended = true;
  task.stopping = true;
  task.wait = WaitKind::None;
  anyEnded_ = true;
  // Releasing the wait and destroying the coroutines run game code (captures, locals' destructors).
  task.condition = nullptr;
  task.operation.reset();
  task.awaited.reset();
  std::exchange(task.root, {}).destroy();
}

void RoutineScheduler::RemoveEnded() {
  anyEnded_ = false;
  const auto ended = [](const auto& task) { return task->ended; };
  // The owner lists point into the tasks: clean them before the tasks are freed.
  for (auto it = byOwner_.begin(); it != byOwner_.end();) {
    std::erase_if(it->second, ended);
    // Owners are keyed by address, so an entry goes with its last routine.
    it = it->second.empty() ? byOwner_.erase(it) : std::next(it);
  }
  std::erase_if(tasks_, ended);
}

}  // namespace qe
