/*
 * Locks the weak task pointer per call, so a handle doesn't keep a finished routine's record
 * alive.
 */
#include "engine/routine/routine_handle.h"

#include "engine/routine/routine_task.h"

namespace qe {

bool RoutineHandle::IsAlive() const {
  const auto task = task_.lock();
  return task && !task->stopping;
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

}  // namespace qe
