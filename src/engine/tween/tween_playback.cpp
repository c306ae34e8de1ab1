// The frame step, and moving tweens and sequences to a point in their time.
//
// Every tween keeps `position`: the seconds it has played, delay included. Advancing a tween moves
// that position and writes the value that belongs to it. A sequence moves its items through the
// same function, each to its own position; going forwards it visits items in time order, going
// backwards (a yoyo loop, a rewind) in reverse order, so that items animating the same property
// hand over to each other in the right order.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_property.h"

namespace qe {
namespace {

// Float deltas summed over frames fall short of round durations by a hair; this much counts as there.
constexpr double kTimeEpsilon = 1e-6;

struct Playhead {
  int loop = 0;
  double u = 0;  // progress within the loop, 0..1, in the loop's own direction
  bool atEnd = false;
};

// `playTime` is the time since the delay ended, already including the tolerance.
[[gnu::always_inline]] inline Playhead Locate(double playTime, float duration, int loops) {
  const double length = duration;
  if (loops == 1) return playTime >= length ? Playhead{0, 1, true} : Playhead{0, playTime / length, false};
  if (loops > 0 && playTime >= length * loops) return {loops - 1, 1, true};
  if (length <= 0) return {0, 1, false};  // endless and without length: stays at its end
  const double loop = std::min(std::floor(playTime / length), 1e9);
  return {static_cast<int>(loop), std::clamp((playTime - loop * length) / length, 0.0, 1.0), false};
}

// The time since the delay ended at `position`. Counts the tolerance once, so that a time summed
// from frame deltas reaches the delays, loop ends and item times it was meant to reach.
double PlayTime(const TweenData& tween, double position) { return position - tween.delay + kTimeEpsilon; }

bool PlaysBackward(const TweenData& tween, int loop) { return tween.loopType == LoopType::Yoyo && (loop & 1); }

// Whether the tween was already at its end at `position` (then reaching the end again is no news).
bool WasAtEnd(const TweenData& tween, double position) {
  return tween.started && tween.loops > 0 &&
         PlayTime(tween, position) >= static_cast<double>(tween.duration) * tween.loops;
}

// The signed turn from one angle to another by the shorter arc, in [-180, 180].
float ShortestTurn(float from, float to) { return std::remainder(to - from, 360.0f); }

// The height of the hops at progress p: one parabola per hop, peaking at `power`.
float Hop(float progress, float power, float jumps) {
  if (progress <= 0 || progress >= 1) return 0;
  const float phase = progress * jumps;
  const float f = phase - std::floor(phase);
  return power * 4 * f * (1 - f);
}

void Begin(TweenData& tween) {
  tween.started = true;
  if (tween.motion == TweenMotion::Blend) {
    tween.start = {};
    tween.extra = {};
    return;
  }
  tween.start = ReadProperty(tween);
  if (tween.relative)
    for (int i = 0; i < 4; ++i) tween.end.v[i] += tween.start.v[i];
  const bool isRotation = tween.property == TweenProperty::Rotation || tween.property == TweenProperty::LocalRotation;
  if (isRotation && tween.rotateMode == RotateMode::Shortest)
    tween.end.v[0] = tween.start.v[0] + ShortestTurn(tween.start.v[0], tween.end.v[0]);
}

// Jumps and blendable moves: the straight value at `progress` turned into what they write.
[[gnu::noinline]] TweenValue Shape(TweenData& tween, TweenValue value, float progress) {
  if (tween.motion == TweenMotion::Jump) {
    value.v[1] += Hop(progress, tween.extra.v[0], tween.extra.v[1]);
    return value;
  }
  TweenValue current = ReadProperty(tween);
  for (int i = 0; i < 4; ++i) current.v[i] += value.v[i] - tween.extra.v[i];
  tween.extra = value;
  return current;
}

[[gnu::always_inline]] inline void Apply(TweenData& tween, const Playhead& head) {
  const float progress = static_cast<float>(PlaysBackward(tween, head.loop) ? 1 - head.u : head.u);
  const float eased = EvaluateEase(tween.ease, progress);
  const float amount = tween.loopType == LoopType::Incremental ? static_cast<float>(head.loop) + eased : eased;
  TweenValue value;
  for (int i = 0; i < 4; ++i) value.v[i] = tween.start.v[i] + (tween.end.v[i] - tween.start.v[i]) * amount;
  if (tween.motion != TweenMotion::Lerp) value = Shape(tween, value, progress);
  WriteProperty(tween, value);
}

[[gnu::noinline]] void RunUpdateCallback(const TweenData& tween) {
  if (const TweenCallback callback = tween.extras->onUpdate) (*callback)();
}

}  // namespace

// Moves a tween that is not a sequence; inline, as this is what every frame does for each tween.
[[gnu::always_inline]] inline TweenManager::Outcome TweenManager::StepTween(TweenData& tween, double position,
                                                                            bool play) {
  if (tween.token.expired()) return Outcome::TargetLost;  // every tween but a sequence has a target
  const double before = tween.position;
  tween.position = position;
  const double playTime = PlayTime(tween, position);
  if (playTime < 0) {  // only a sequence moves a tween back before its start
    if (tween.started) Apply(tween, {});
    return Outcome::Running;
  }
  const bool starts = !tween.started;
  if (starts) Begin(tween);
  const Playhead head = Locate(playTime, tween.duration, tween.loops);
  Apply(tween, head);
  if (play && tween.extras) RunUpdateCallback(tween);
  return head.atEnd && (starts || !WasAtEnd(tween, before)) ? Outcome::Ended : Outcome::Running;
}

void TweenManager::Update(float deltaTime) {
  if (depth_ > 0) return;  // called from a tween callback: the running update covers this frame
  ++depth_;
  const std::size_t count = order_.size();  // tweens created from here on wait for the next update
  for (std::size_t i = 0; i < count; ++i) {
    const auto [pointer, slot] = order_[i];
    TweenData& tween = *pointer;
    if (tween.state != TweenState::Playing) continue;
    stepping_ = slot;
    const double position = tween.position + deltaTime;
    const Outcome outcome = tween.property == TweenProperty::Sequence ? AdvanceSequence(slot, position, true)
                                                                      : StepTween(tween, position, true);
    stepping_ = kNoSlot;
    const bool completeRequested = completeRequested_;
    if (completeRequested) completeRequested_ = false;
    if (outcome == Outcome::TargetLost) {
      Retire(slot);
      CompleteOperations(slot);
    } else if (!tween.IsAlive()) {
      continue;  // killed by a callback of its own step
    } else if (outcome == Outcome::Ended || completeRequested) {
      Finish(slot, outcome != Outcome::Ended);
    }
  }
  --depth_;
  Compact();
}

TweenManager::Outcome TweenManager::Advance(std::uint32_t slot, double position, bool play) {
  TweenData& tween = pool_[slot];
  return tween.property == TweenProperty::Sequence ? AdvanceSequence(slot, position, play)
                                                   : StepTween(tween, position, play);
}

TweenManager::Outcome TweenManager::AdvanceSequence(std::uint32_t slot, double position, bool play) {
  TweenData& sequence = pool_[slot];
  const bool wasAtEnd = WasAtEnd(sequence, sequence.position);
  sequence.position = position;
  const double playTime = PlayTime(sequence, position);
  if (playTime < 0) return sequence.started ? MoveSequenceTo(slot, 0, -1, false) : Outcome::Running;
  sequence.started = true;
  const Playhead head = Locate(playTime, sequence.duration, sequence.loops);
  const double local = (PlaysBackward(sequence, head.loop) ? 1 - head.u : head.u) * sequence.duration;
  const Outcome outcome = MoveSequenceTo(slot, head.loop, local, play);
  if (outcome != Outcome::Running) return outcome;
  if (play) RunUpdateCallback(sequence);  // a sequence always has extras
  if (!sequence.IsAlive()) return Outcome::Killed;
  return head.atEnd && !wasAtEnd ? Outcome::Ended : Outcome::Running;
}

TweenManager::Outcome TweenManager::MoveSequenceTo(std::uint32_t slot, int loop, double local, bool play) {
  TweenData& sequence = pool_[slot];
  SequenceData& data = *sequence.extras->sequence;
  const bool restarts = sequence.loopType != LoopType::Yoyo;  // yoyo loops join up where they turn
  const double length = sequence.duration;
  // A loop boundary: play to the end of the loop, then (restart) rewind everything to the start.
  while (data.loop < loop) {
    if (Outcome o = PassSequenceTo(slot, PlaysBackward(sequence, data.loop) ? 0 : length, play); o != Outcome::Running)
      return o;
    ++data.loop;
    if (restarts)
      if (Outcome o = PassSequenceTo(slot, -1, false); o != Outcome::Running) return o;
  }
  // Only rewinds go back across loops; they run no callbacks.
  while (data.loop > loop) {
    if (Outcome o = PassSequenceTo(slot, PlaysBackward(sequence, data.loop) ? length : -1, false);
        o != Outcome::Running)
      return o;
    --data.loop;
    if (restarts)
      if (Outcome o = PassSequenceTo(slot, length, false); o != Outcome::Running) return o;
  }
  return PassSequenceTo(slot, local, play);
}

TweenManager::Outcome TweenManager::PassSequenceTo(std::uint32_t slot, double to, bool play) {
  TweenData& sequence = pool_[slot];
  SequenceData& data = *sequence.extras->sequence;
  const double from = data.local;
  if (to == from) return Outcome::Running;
  data.local = to;
  const bool forward = to > from;
  const std::size_t count = data.items.size();
  for (std::size_t n = 0; n < count; ++n) {
    const SequenceItem& item = data.items[forward ? n : count - 1 - n];
    if (item.slot == kNoSlot) {
      const bool crossed = forward ? item.at > from && item.at <= to : item.at >= to && item.at < from;
      // Safe to call in place: items don't change once the sequence plays, and records are freed
      // only between updates.
      if (play && crossed) item.callback();
    } else {
      const bool overlaps =
          forward ? item.at <= to && item.at + item.length > from : item.at <= from && item.at + item.length >= to;
      if (!overlaps) continue;
      const Outcome outcome = Advance(item.slot, std::min(to - item.at, item.length), play);
      if (outcome == Outcome::TargetLost) return outcome;
      if (outcome == Outcome::Ended && play && sequence.IsAlive()) ReportChildEnd(item.slot);
    }
    if (!sequence.IsAlive()) return Outcome::Killed;
  }
  return Outcome::Running;
}

void TweenManager::ReportChildEnd(std::uint32_t child) {
  TweenData& tween = pool_[child];
  if (!tween.extras) return;
  if (const TweenCallback callback = tween.extras->onComplete) (*callback)();
  if (AsyncOperationPtr operation = tween.extras->completion) operation->Complete();
}

}  // namespace qe
