/*
 * Waits in a routine, then clears the skeleton's freeze flag if it still exists.
 */
#include "shell/widgets/animation_activator.h"

#include "engine/routine/start_routine.h"

void AnimationActivator::Start() { qe::StartRoutine(*this, Unfreeze()); }

qe::Routine AnimationActivator::Unfreeze() {
  co_await qe::Seconds(kDelay);
  if (qe::SkeletonGraphic* frozen = skeleton.Get()) frozen->freeze = false;
}
