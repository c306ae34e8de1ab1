// Handles to running tweens and sequences. A handle is a small value: copy it freely. Once its tween
// has finished or was killed, the handle goes stale and every call on it does nothing.
//
//   Tweens().MoveLocal(item.GetTransform(), slotPosition, 0.3f)
//       .SetEase(Ease::OutSine)
//       .OnComplete([item] { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/async_operation.h"
#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_settings.h"

namespace qe {

class TweenManager;
struct TweenData;

// What every handle can do: ask, pause, kill, complete, await.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Not finished and not killed.
  bool IsAlive() const;
  // Active and not paused.
  bool IsPlaying() const;
  void Pause() const;
  void Play() const;
  // Ends the tween. `complete` first jumps to the end value and then runs the completion callback;
  // otherwise no callback runs. A tween inside a sequence goes with its sequence: this does nothing.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  // Done once the tween has finished or was killed (already done for a stale handle).
  AsyncOperationPtr Completion() const;

 protected:
  TweenHandle(TweenManager& manager, std::uint32_t slot, std::uint32_t generation);
  // The live record, or null.
  TweenData* Data() const;
  TweenManager* Manager() const { return manager_.Get(); }
  std::uint32_t GetSlot() const { return slot_; }

  void ApplyDelay(float seconds) const;
  void ApplyLoops(int count, LoopType type) const;
  void ApplyId(TweenId id) const;
  void ApplyOnComplete(std::function<void()> callback) const;
  void ApplyOnUpdate(std::function<void()> callback) const;

 private:
  friend class TweenManager;
  Weak<TweenManager> manager_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// The settings tweens and sequences share; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  // Waits this long before starting (the start value is taken when the delay is over).
  // Inside a sequence, set it before adding the tween.
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return Itself();
  }
  // Plays `count` times (-1: endlessly). Inside a sequence, set it before adding the tween; an
  // endless tween added to a sequence plays once.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    ApplyLoops(count, type);
    return Itself();
  }
  Self& SetId(std::string id) {
    ApplyId(TweenId{std::move(id)});
    return Itself();
  }
  Self& SetId(Uid128 id) {
    ApplyId(TweenId{id});
    return Itself();
  }
  // Runs when the tween reaches its end (each time, for a tween inside a looping sequence), or when
  // it is completed early. Not when killed or when its target is destroyed.
  Self& OnComplete(std::function<void()> callback) {
    ApplyOnComplete(std::move(callback));
    return Itself();
  }
  // Runs after every step that changed the value.
  Self& OnUpdate(std::function<void()> callback) {
    ApplyOnUpdate(std::move(callback));
    return Itself();
  }

 protected:
  using TweenHandle::TweenHandle;

 private:
  Self& Itself() { return static_cast<Self&>(*this); }
};

// A tween of one value of one target.
class Tween final : public TweenSettings<Tween> {
 public:
  Tween() = default;

  // The default ease is out-quad.
  Tween& SetEase(Ease ease);
  // The end value given at creation is added to the start value.
  Tween& SetRelative(bool relative = true);

 private:
  friend class TweenManager;
  using TweenSettings::TweenSettings;
};

}  // namespace qe
