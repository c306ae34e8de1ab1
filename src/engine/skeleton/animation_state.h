// What a skeleton plays: numbered tracks, each with an entry playing, entries queued after it, and
// the entry it is fading out from. Tracks are applied in increasing number, so a higher track
// overrides the lower ones where they key the same property (see pose_mixer.h).
//
//   state.SetAnimation(1, "put", false);
//   state.AddAnimation(1, "idle", true, 0);   // after "put" ends
//   state.onEvent.Add([](TrackEntry&, const AnimationEvent& e) { if (e.name == "sound") Play(e.value); });
//
// Queuing: an added entry starts `delay` seconds after the start of the entry before it on the
// track. With a delay of 0 or less it starts when that entry ends: a non-looping one at its end (at
// once if it is already over), a looping one at the end of the pass in progress when it is added.
// On an empty track an added entry starts after `delay` seconds. The time left over in the update in
// which an entry starts is played by it, so nothing drifts.
//
// Callbacks (completion and events, the entry's own first, then the state's) are collected while the
// state updates and delivered by DeliverCallbacks, in the order they happened; they may set, add and
// clear animations. An entry that is fading out reports nothing more, and neither does the empty
// animation.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/pose_mixer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/track_entry.h"

namespace qe {

class AnimationState {
 public:
  // Tracks are numbered from 0 to kTrackCount − 1.
  static constexpr int kTrackCount = 64;

  explicit AnimationState(SkeletonDataRef data = nullptr) : data_(std::move(data)) {}
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float timeScale = 1;  // multiplies every update's time; 0 pauses

  const SkeletonDataRef& Data() const { return data_; }
  // Null when there is none of that name (or no skeleton data).
  const Animation* FindAnimation(std::string_view name) const;

  // Plays the animation now on the track, replacing what played and was queued there. Returns null
  // (and the track stays as it was) for an unknown animation name, which is logged when there is
  // skeleton data; a skeleton without data plays nothing and says nothing.
  TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
  // Queues the animation on the track (see above for when it starts).
  TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
  // Fades out what the track plays over `mixDuration` seconds (at once for 0); the track then has
  // no effect.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  // Ends every entry of the track at once: its effect stops with the next pose.
  void ClearTrack(int track);
  void ClearTracks();
  // The entry playing on the track, or null.
  TrackEntry* GetCurrent(int track) const;

  Event<TrackEntry&> onComplete;
  Event<TrackEntry&, const AnimationEvent&> onEvent;

  // New skeleton data: every track cleared, callbacks not yet delivered dropped.
  void Reset(SkeletonDataRef data);
  // Advances every track by `delta` × timeScale seconds and collects the callbacks that earns.
  void Update(float delta);
  // Poses the skeleton's bones and slots (world transforms are the caller's to update).
  void Apply(Skeleton& skeleton);
  void DeliverCallbacks();

 private:
  using EntryRef = std::shared_ptr<TrackEntry>;
  struct Track {
    EntryRef current;
    EntryRef from;  // fading out while `current` fades in
    std::deque<EntryRef> queue;
  };
  struct Callback {
    EntryRef entry;
    const AnimationEvent* event;  // null: completion
  };

  // The share of its track that an entry fading in has reached (1 without a mix time).
  static float MixProgress(const TrackEntry& entry);
  const Animation* AnimationOrLog(std::string_view name) const;
  Track* TrackAt(int track);
  EntryRef MakeEntry(const Animation& animation, int track, bool loop) const;
  TrackEntry* SetEntry(Track& track, EntryRef entry);
  void AdvanceTrack(Track& track, double delta);
  void ReportMoments(const EntryRef& entry, double from, double to);
  static void End(EntryRef& entry);
  static void EndAll(Track& track);

  SkeletonDataRef data_;
  std::vector<Track> tracks_;
  std::vector<Callback> callbacks_;
  unsigned resets_ = 0;
  PoseMixer mixer_;
};

}  // namespace qe
