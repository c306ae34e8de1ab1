// Starting the skeletal animations of the sorting games' slots, all on track 1 unless a track is
// given; a missing skeleton plays nothing.
#pragma once

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/skeleton/skeleton_animation.h"

namespace QuilloryApp {

inline constexpr int kSlotTrack = 1;

inline void SetLooping(const qe::Weak<qe::SkeletonAnimation>& skeleton, std::string_view animation,
                       int track = kSlotTrack) {
  if (qe::SkeletonAnimation* target = skeleton.Get()) target->State().SetAnimation(track, animation, true);
}

// Plays `animation` once and then `after`, looping.
inline void SetOnceThenLoop(const qe::Weak<qe::SkeletonAnimation>& skeleton, std::string_view animation,
                            std::string_view after) {
  if (qe::SkeletonAnimation* target = skeleton.Get()) {
    target->State().SetAnimation(kSlotTrack, animation, false);
    target->State().AddAnimation(kSlotTrack, after, true, 0);
  }
}

}  // namespace QuilloryApp
