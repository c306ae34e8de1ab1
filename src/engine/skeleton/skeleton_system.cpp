/*
 * Advances the registered skeletons by the frame's delta time in the Animation phase and ignores
 * the other phases.
 */
#include "engine/skeleton/skeleton_system.h"

#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_owner.h"

namespace qe {

void SkeletonSystem::RunPhase(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  const float delta = engine_.Time().deltaTime;
  skeletons_.ForEach([delta](SkeletonOwner& skeleton) { skeleton.AdvanceAnimation(delta); });
}

}  // namespace qe
