// Starting and stopping routines. Include this header to write and run routines.
//
// Every routine belongs to the component that started it. All of an owner's routines end (their
// coroutines destroyed, their locals' destructors run) when the owner is destroyed or its object leaves
// the active hierarchy; disabling only the component does not stop them.
#pragma once

#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/routine/waits.h"

namespace qe {

class Component;

// Runs the routine at once until its first wait, like a function call; from then on the owner's engine
// resumes it. When the owner's object is inactive in the hierarchy, logs
// "Coroutine couldn't be started because the game object '<name>' is inactive!" and returns an empty
// handle without running it.
RoutineHandle StartRoutine(Component& owner, Routine routine);
// The same as `handle.Stop()`.
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(Component& owner);

}  // namespace qe
