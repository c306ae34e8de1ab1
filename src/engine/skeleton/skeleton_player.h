// A skeleton and the animation state that poses it, advanced together: what both skeleton
// components hold.
#pragma once

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace qe {

class SkeletonPlayer {
 public:
  // A new skeleton from `data` (null: an empty one) in its setup pose; every track cleared.
  void Initialize(SkeletonDataRef data);
  // Advances the state by `delta` seconds, poses the skeleton, then delivers the callbacks, which
  // thus see the new pose.
  void Advance(float delta);
  // Poses the skeleton from the state as it is, without advancing it.
  void ApplyPose();

  Skeleton& GetSkeleton() { return skeleton_; }
  const Skeleton& GetSkeleton() const { return skeleton_; }
  AnimationState& State() { return state_; }
  const AnimationState& State() const { return state_; }

 private:
  Skeleton skeleton_;
  AnimationState state_;
};

}  // namespace qe
