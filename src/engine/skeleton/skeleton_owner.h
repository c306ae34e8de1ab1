// What the two skeleton components share: the skeleton asset, the animation started with it, the
// skeleton and its animation state, and the way the skeleton system advances them.
#pragma once

#include <string>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_player.h"

namespace qe {

class SkeletonOwner {
 public:
  SkeletonDataRef skeletonData;
  std::string animationName;  // set on track 0 by Initialize; none when empty
  bool loop = true;           // whether that animation loops

  // (Re-)initialises from `skeletonData`: a new skeleton in its setup pose, every track cleared
  // (without callbacks), then `animationName` set and posed. The skeleton colour is kept.
  void Initialize();
  // Replaces the skeleton data and re-initialises.
  void SetSkeletonData(SkeletonDataRef data);

  Skeleton& GetSkeleton() { return player_.GetSkeleton(); }
  const Skeleton& GetSkeleton() const { return player_.GetSkeleton(); }
  AnimationState& State() { return player_.State(); }
  const AnimationState& State() const { return player_.State(); }

  // Called by the skeleton system in the Animation phase with the frame's scaled time.
  virtual void AdvanceAnimation(float delta) = 0;

 protected:
  SkeletonOwner() = default;
  ~SkeletonOwner() = default;
  SkeletonOwner(const SkeletonOwner&) = delete;
  SkeletonOwner& operator=(const SkeletonOwner&) = delete;

  SkeletonPlayer player_;
};

}  // namespace qe
