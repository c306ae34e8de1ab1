/*
 * Forwards to the scheduler of the owner's engine; StopAllRoutines looks it up with FindSystem and
 * does nothing when that returns null.
 */
#include "engine/routine/start_routine.h"

#include <utility>

#include "engine/routine/routine_scheduler.h"
#include "engine/scene/engine.h"

namespace qe {

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return owner.GetEngine().System<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void StopAllRoutines(Component& owner) {
  if (auto* scheduler = owner.GetEngine().FindSystem<RoutineScheduler>()) scheduler->StopAll(owner);
}

}  // namespace qe
