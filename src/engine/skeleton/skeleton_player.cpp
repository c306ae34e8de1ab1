/*
 * Keeps a skeleton and its animation state in step.
 */
#include "engine/skeleton/skeleton_player.h"

#include <utility>

namespace qe {

void SkeletonPlayer::Initialize(SkeletonDataRef data) {
  // Saved first because the assignment below replaces the whole skeleton, colour included.
  const Color color = skeleton_.color;
  skeleton_ = data ? Skeleton(data) : Skeleton();
  skeleton_.color = color;
  state_.Reset(std::move(data));
}

void SkeletonPlayer::Advance(float delta) {
  state_.Update(delta);
  // This refreshes the world transforms too, so callbacks can read them.
  ApplyPose();
  state_.DeliverCallbacks();
}

void SkeletonPlayer::ApplyPose() {
  state_.Apply(skeleton_);
  skeleton_.UpdateWorldTransforms();
}

}  // namespace qe
