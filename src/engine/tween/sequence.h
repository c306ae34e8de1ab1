// A sequence: tweens and callbacks placed on one timeline, played as one tween.
//
//   Sequence shake = Tweens().NewSequence();
//   shake.Append(Tweens().RotateLocal(t, 10, 0.1f).SetEase(Ease::OutSine))
//       .Append(Tweens().RotateLocal(t, -10, 0.2f).SetEase(Ease::OutSine))
//       .Append(Tweens().RotateLocal(t, 0, 0.1f).SetEase(Ease::OutSine))
//       .SetId(uid);
//
// A sequence takes delay, loops (restart and yoyo; incremental plays like restart), ids and callbacks,
// and nests in another sequence. Its own time runs linearly: there is no ease for a whole sequence.
// Items are added before it starts playing; once it has begun (or is nested) it no longer changes.
// A tween added to a sequence must be fresh (not yet played, not in another sequence); from then on it
// belongs to the sequence and is killed, completed and found only through it.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace qe {

class Sequence final : public TweenSettings<Sequence> {
 public:
  Sequence() = default;

  // Adds the tween at the current end of the sequence.
  Sequence& Append(const TweenHandle& tween);
  // Adds the tween at the same time as the tween added last (by Append, Join or Insert).
  Sequence& Join(const TweenHandle& tween);
  // Adds the tween at `seconds` from the sequence's start.
  Sequence& Insert(float seconds, const TweenHandle& tween);
  // Lengthens the sequence by a pause.
  Sequence& AppendInterval(float seconds);
  // Calls `callback` at the current end of the sequence, or at `seconds`.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

  // Seconds of one loop, without the delay.
  float Duration() const;

 private:
  friend class TweenManager;
  using TweenSettings::TweenSettings;
};

}  // namespace qe
