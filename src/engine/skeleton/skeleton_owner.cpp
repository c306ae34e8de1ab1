/*
 * Starts or restarts a skeleton component: the player is reset, the named animation set, then the
 * pose applied without advancing time.
 */
#include "engine/skeleton/skeleton_owner.h"

#include <utility>

namespace qe {

void SkeletonOwner::Initialize() {
  player_.Initialize(skeletonData);
  if (!animationName.empty()) player_.State().SetAnimation(0, animationName, loop);
  player_.ApplyPose();
}

void SkeletonOwner::SetSkeletonData(SkeletonDataRef data) {
  skeletonData = std::move(data);
  Initialize();
}

}  // namespace qe
