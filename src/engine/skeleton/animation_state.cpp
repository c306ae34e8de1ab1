/*
 * Advances tracks of animation entries through time, hands their weighted poses to the mixer and
 * collects what happened on the way. Update moves the entries and fills callbacks_, Apply reads
 * their times and mix progress without moving them, and DeliverCallbacks empties the list. Each
 * entry runs on its own clock, so a queued entry's startAt_ is a time on the clock of the entry
 * before it. An entry is marked shown_ once its time reaches 0, and that decides whether a
 * replacement fades it out or just drops it.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/skeleton/empty_animation.h"
#include "engine/skeleton/track_moments.h"

namespace qe {
namespace {

// The track time of `last` at which an entry added after it starts.
double StartAfter(const TrackEntry& last, float delay) {
  if (delay > 0) return delay;
  const double duration = last.GetAnimation().duration;
  // The track time is negative while an entry waits out its delay; nothing of it has played then.
  const double played = std::max(0.0, last.TrackTime());
  // Keeps the loop case below from dividing by zero.
  if (duration <= 0) return played;
  // The end of the pass in progress: with a duration of 2 and 5 seconds played, 2 * (1 +
  // floor(2.5)) = 6. The tolerance counts a time just short of a pass's end as part of the next
  // pass.
  if (last.loop) return duration * (1 + std::floor((played + kTimeTolerance) / duration));
  // An entry held past its end hands over now: with a duration of 1 and 3 seconds played the
  // result is 3, so the next entry doesn't begin 2 seconds in.
  return std::max(duration, played);
}

}  // namespace

AnimationState::~AnimationState() { ClearTracks(); }

float AnimationState::MixProgress(const TrackEntry& entry) {
  return entry.mixDuration > 0 ? Clamp01(static_cast<float>(entry.mixTime_ / entry.mixDuration)) : 1.0f;
}

const Animation* AnimationState::FindAnimation(std::string_view name) const {
  return data_ ? data_->FindAnimation(name) : nullptr;
}

const Animation* AnimationState::AnimationOrLog(std::string_view name) const {
  const Animation* animation = FindAnimation(name);
  if (!animation && data_) Log("Skeleton '" + data_->name + "' has no animation '" + std::string(name) + "'");
  return animation;
}

AnimationState::Track* AnimationState::TrackAt(int track) {
  if (track < 0 || track >= kTrackCount) {
    Log("Animation track " + std::to_string(track) + " doesn't exist (tracks are 0 to " +
        std::to_string(kTrackCount - 1) + ")");
    return nullptr;
  }
  // Growing the vector can move the tracks, so a Track pointer from an earlier call doesn't
  // outlast this one. The entries stay where they are, being held by shared pointers.
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return &tracks_[static_cast<std::size_t>(track)];
}

AnimationState::EntryRef AnimationState::MakeEntry(const Animation& animation, int track, bool loop) const {
  return std::make_shared<TrackEntry>(data_, animation, track, loop);
}

// Ending is separate from destroying: a collected callback may still share the entry, which then
// lives on until it is delivered or dropped.
void AnimationState::End(EntryRef& entry) {
  if (!entry) return;
  entry->End();
  entry.reset();
}

void AnimationState::EndAll(Track& track) {
  End(track.current);
  End(track.from);
  for (EntryRef& queued : track.queue) End(queued);
  track.queue.clear();
}

TrackEntry* AnimationState::SetEntry(Track& track, EntryRef entry) {
  for (EntryRef& queued : track.queue) End(queued);
  track.queue.clear();
  if (track.current && track.current->shown_) {
    // It was shown: it fades out over the new entry's mix time (or stops at its first update).
    End(track.from);
    track.from = std::move(track.current);
  } else {
    // Not shown yet, so there is nothing to fade. `from` stays: when two animations are set
    // between updates, the second one fades out the entry that was visible before both.
    End(track.current);
  }
  track.current = std::move(entry);
  return track.current.get();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  // The name is looked up before the track is touched, so an unknown name neither creates a track
  // nor ends anything.
  const Animation* found = AnimationOrLog(animation);
  Track* target = found ? TrackAt(track) : nullptr;
  return target ? SetEntry(*target, MakeEntry(*found, track, loop)) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
  const Animation* found = AnimationOrLog(animation);
  Track* target = found ? TrackAt(track) : nullptr;
  if (!target) return nullptr;
  EntryRef entry = MakeEntry(*found, track, loop);
  const TrackEntry* last = target->queue.empty() ? target->current.get() : target->queue.back().get();
  if (!last) {
    // A negative track time counts the delay down: a delay of 0.5 begins at -0.5, and the entry
    // shows once updates have added half a second.
    entry->trackTime_ = delay > 0 ? -static_cast<double>(delay) : 0;
    target->current = std::move(entry);
    return target->current.get();
  }
  entry->startAt_ = StartAfter(*last, delay);
  target->queue.push_back(std::move(entry));
  return target->queue.back().get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  Track* target = TrackAt(track);
  if (!target) return nullptr;
  EntryRef entry = MakeEntry(EmptyAnimation(), track, false);
  entry->mixDuration = mixDuration;
  return SetEntry(*target, std::move(entry));
}

void AnimationState::ClearTrack(int track) {
  if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) EndAll(tracks_[static_cast<std::size_t>(track)]);
}

void AnimationState::ClearTracks() {
  for (Track& track : tracks_) EndAll(track);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current.get();
}

void AnimationState::Reset(SkeletonDataRef data) {
  // The entries end while data_ still holds the skeleton data they were made from.
  ClearTracks();
  tracks_.clear();
  callbacks_.clear();
  // Tells a DeliverCallbacks that is running further up the call stack to stop.
  ++resets_;
  data_ = std::move(data);
}

void AnimationState::Update(float delta) {
  // A negative delta or timeScale counts as 0, so tracks never run backwards.
  const double step = std::max(0.0, static_cast<double>(delta) * timeScale);
  for (Track& track : tracks_) AdvanceTrack(track, step);
}

void AnimationState::AdvanceTrack(Track& track, double delta) {
  if (!track.current) return;
  // The mix time runs on only while there is an entry to fade from, and that entry keeps playing
  // as it fades.
  if (track.from) {
    track.from->trackTime_ += delta;
    track.current->mixTime_ += delta;
    if (MixProgress(*track.current) >= 1) End(track.from);
  }
  track.current->trackTime_ += delta;
  if (track.current->trackTime_ >= 0) track.current->shown_ = true;
  // Each round starts one queued entry or returns, so a long step can pass through several. If the
  // current entry is at 2.5 and the next starts at 2, the next gets the 0.5 left over and is then
  // checked against the entry queued behind it.
  for (;;) {
    TrackEntry& current = *track.current;
    if (track.queue.empty() || !Reached(track.queue.front()->startAt_, current.trackTime_)) {
      ReportMoments(track.current, current.lastTime_, current.trackTime_);
      current.lastTime_ = current.trackTime_;
      return;
    }
    EntryRef next = std::move(track.queue.front());
    track.queue.pop_front();
    // Reports only up to the handover; what the old entry would have reached later in this step
    // doesn't count.
    ReportMoments(track.current, current.lastTime_, next->startAt_);
    next->trackTime_ = std::max(0.0, current.trackTime_ - next->startAt_);
    // The fade began with the entry, so the leftover time counts towards it: 0.5 left over
    // completes a mix of 0.2 at once, and the old entry ends below without fading.
    next->mixTime_ = next->trackTime_;
    next->shown_ = true;
    // A track fades out one entry at a time; an older fade still going is cut off here.
    End(track.from);
    if (MixProgress(*next) < 1)
      track.from = std::move(track.current);
    else
      End(track.current);
    track.current = std::move(next);
  }
}

void AnimationState::ReportMoments(const EntryRef& entry, double from, double to) {
  if (entry->IsEmptyAnimation()) return;
  ForEachMoment(entry->GetAnimation(), entry->loop, from, to, [&](const AnimationEvent* event) {
    callbacks_.push_back({entry, event});
  });
}

void AnimationState::Apply(Skeleton& skeleton) {
  mixer_.Begin(skeleton);
  for (const Track& track : tracks_) {
    const TrackEntry* current = track.current.get();
    if (!current) continue;
    // Without an entry to fade from, the current one gets full weight whatever its mix time, so
    // the first animation on a track doesn't fade in.
    const float progress = track.from ? MixProgress(*current) : 1.0f;
    mixer_.BeginTrack();
    // Added before the current entry because the mixer lets the later one win an equal weight when
    // it chooses a slot's image.
    if (track.from) mixer_.Add(track.from->GetAnimation(), track.from->AnimationTime(), 1 - progress);
    if (current->trackTime_ >= 0) mixer_.Add(current->GetAnimation(), current->AnimationTime(), progress);
    mixer_.EndTrack(skeleton);
  }
}

void AnimationState::DeliverCallbacks() {
  // Taken out of the member first, since a callback may call Reset, which clears callbacks_ and
  // would otherwise break this loop.
  const std::vector<Callback> callbacks = std::move(callbacks_);
  callbacks_.clear();
  const unsigned resets = resets_;
  for (const Callback& callback : callbacks) {
    TrackEntry& entry = *callback.entry;
    if (callback.event) {
      entry.onEvent.Invoke(entry, *callback.event);
      // Checked between the two calls as well, because the entry's own callback may already have
      // reset the state.
      if (resets_ == resets) onEvent.Invoke(entry, *callback.event);
    } else {
      entry.onComplete.Invoke(entry);
      if (resets_ == resets) onComplete.Invoke(entry);
    }
    if (resets_ != resets) return;  // a callback gave the skeleton new data: the rest is moot
  }
}

}  // namespace qe
