// One animation played on a track of an animation state: what plays, whether it loops, how long it
// has played, how it fades in, and its own completion and event callbacks.
//
// The state owns its entries. A pointer returned by the state stays valid while the entry is on its
// track (playing, queued, or fading out); hold a `Weak<TrackEntry>` to find out when it has gone.
#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_data.h"

namespace qe {

class TrackEntry final : public Lifetime {
 public:
  TrackEntry(SkeletonDataRef data, const Animation& animation, int track, bool looping)
      : loop(looping), data_(std::move(data)), animation_(&animation), track_(track) {}

  const Animation& GetAnimation() const { return *animation_; }
  int GetTrack() const { return track_; }
  // True for the entry SetEmptyAnimation makes: it keys nothing and reports nothing.
  bool IsEmptyAnimation() const;

  bool loop;
  // Seconds over which this entry fades in over the entry it replaces, which fades out meanwhile
  // (0: the replaced entry stops at once). Set it before the entry starts playing.
  float mixDuration = 0;

  // Seconds this entry has played (negative while it waits for its delay on an empty track).
  double TrackTime() const { return trackTime_; }
  // Where in the animation it is: the track time wrapped into one pass when looping, else held at
  // the animation's end once it is over.
  float AnimationTime() const;

  // At the end of every pass of a looping animation, and once at the end of a non-looping one.
  Event<TrackEntry&> onComplete;
  // Each event of the animation, once per pass, when the track time reaches it.
  Event<TrackEntry&, const AnimationEvent&> onEvent;

 private:
  friend class AnimationState;
  void End() { EndLifetime(); }

  SkeletonDataRef data_;  // keeps the animation alive
  const Animation* animation_;
  int track_;
  double trackTime_ = 0;
  double lastTime_ = -1;  // the track time up to which moments were reported (before the start at first)
  double startAt_ = 0;    // queued: the track time of the entry before it at which it starts
  double mixTime_ = 0;    // seconds of fading in so far
  bool shown_ = false;    // has been part of a pose
};

}  // namespace qe
