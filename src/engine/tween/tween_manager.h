// The tween system: creates, advances and ends every tween of an engine.
//
//   TweenManager& tweens = engine.System<TweenManager>();   // or Tweens() for the current engine
//   tweens.MoveY(balloon.GetTransform(), 9, Random::Range(8.0f, 10.0f))
//       .OnComplete([b = Weak<GameObject>(balloon)] { Destroy(b.Get()); });
//   tweens.Kill(item.GetTransform());
//
// Tweens advance in the Animation phase of every frame, by the frame's scaled delta time, in the order
// they were created. A tween created before the Animation phase of a frame (in Update, in a routine, or
// outside any frame) first moves in that frame's Animation phase; one created during or after it (in a
// tween callback, in LateUpdate) first moves in the next frame's. The start value is read when the
// tween's delay is over, just before its first step. A tween reaches its end value exactly, in the step
// in which its time runs out.
//
// Targets are held weakly: a tween whose target is destroyed ends silently (no callback; its
// Completion() is done, as for a kill), and so does the whole sequence that contains it. Callbacks may
// create, kill and complete any tweens, their own included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_value.h"

namespace qe {

class CanvasGroup;
class Engine;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;

class TweenManager final : public EngineSystem, public Lifetime {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  void RunPhase(FramePhase phase) override;
  // Advances every playing tween by `deltaTime` seconds (what the Animation phase does).
  void Update(float deltaTime);

  // Position, world or local, to `end`; or of one axis only.
  Tween Move(Transform& target, Vec3 end, float duration);
  Tween MoveLocal(Transform& target, Vec3 end, float duration);
  Tween MoveX(Transform& target, float x, float duration);
  Tween MoveY(Transform& target, float y, float duration);
  Tween MoveLocalX(Transform& target, float x, float duration);
  Tween MoveLocalY(Transform& target, float y, float duration);
  // Moves by `by`, adding to whatever else moves the target: blendable moves on one transform sum up.
  Tween MoveBlendable(Transform& target, Vec3 by, float duration);
  Tween MoveLocalBlendable(Transform& target, Vec3 by, float duration);
  // Moves to `end` while hopping `jumps` times; each hop rises `power` above the straight path.
  // The ease shapes the travel along the path; the hops are evenly spaced in time.
  Tween Jump(Transform& target, Vec3 end, float power, int jumps, float duration);
  Tween JumpLocal(Transform& target, Vec3 end, float power, int jumps, float duration);
  // The z angle in degrees, world or local.
  Tween Rotate(Transform& target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  Tween RotateLocal(Transform& target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
  // The local scale.
  Tween Scale(Transform& target, float uniform, float duration);
  Tween Scale(Transform& target, Vec3 end, float duration);

  // Colour, or its alpha only.
  Tween ChangeColor(SpriteRenderer& target, Color end, float duration);
  Tween ChangeColor(Graphic& target, Color end, float duration);
  Tween Fade(SpriteRenderer& target, float alpha, float duration);
  Tween Fade(Graphic& target, float alpha, float duration);
  Tween Fade(CanvasGroup& target, float alpha, float duration);
  // Interface layout and fill.
  Tween MoveAnchored(RectTransform& target, Vec2 end, float duration);
  Tween Resize(RectTransform& target, Vec2 sizeDelta, float duration);
  Tween Fill(Image& target, float amount, float duration);

  // Any float, Vec2, Vec3 or Color, through a getter and a setter; the type follows from `end`.
  // `target` is what the tween belongs to: killing its tweens kills this one, and destroying it ends
  // this one silently.
  template <TweenableValue T>
  Tween Animate(const Lifetime& target, std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    return AnimateValue(
        target, [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](TweenValue value) { set(value.As<T>()); }, TweenValue(end), ChannelsOf<T>(), duration);
  }

  Sequence NewSequence();

  // Control of tweens by target or id. Tweens inside sequences are not looked at: find their sequence.
  // Each returns how many tweens it ended; `complete` jumps them to their end and runs their completion.
  int Kill(const Lifetime& target, bool complete = false);
  int Kill(const TweenId& id, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const Lifetime& target) { return Kill(target, true); }
  int Complete(const TweenId& id) { return Kill(id, true); }
  bool IsTweening(const Lifetime& target) const;
  bool IsTweening(const TweenId& id) const;
  // Tweens alive and not inside a sequence.
  std::size_t ActiveCount() const;

 private:
  friend class TweenHandle;
  friend class Tween;
  friend class Sequence;
  enum class Outcome { Running, Ended, TargetLost, Killed };
  enum class Placement { Append, Join, Insert };

  template <class T>
  static constexpr std::uint8_t ChannelsOf() {
    if constexpr (std::same_as<T, float>) return 0b0001;
    if constexpr (std::same_as<T, Vec2>) return 0b0011;
    if constexpr (std::same_as<T, Vec3>) return 0b0111;
    return 0b1111;
  }

  // Creation.
  Tween Create(TweenProperty property, void* object, const Lifetime& target, TweenValue end, float duration,
               std::uint8_t channels = 0);
  Tween AnimateValue(const Lifetime& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                     TweenValue end, std::uint8_t channels, float duration);
  TweenData* Find(std::uint32_t slot, std::uint32_t generation);

  // Playback (tween_playback.cpp). `play` is false for jumps (rewinds, completing), which run no callbacks.
  Outcome Advance(std::uint32_t slot, double position, bool play);
  Outcome StepTween(TweenData& tween, double position, bool play);
  Outcome AdvanceSequence(std::uint32_t slot, double position, bool play);
  Outcome MoveSequenceTo(std::uint32_t slot, int loop, double local, bool play);
  Outcome PassSequenceTo(std::uint32_t slot, double local, bool play);
  void ReportChildEnd(std::uint32_t child);

  // Ending.
  void Finish(std::uint32_t slot, bool jumpToEnd);
  bool KillSlot(std::uint32_t slot, bool complete);
  void Retire(std::uint32_t slot);
  void CompleteOperations(std::uint32_t slot);
  void Compact();
  void FreeTree(std::uint32_t slot);
  template <class Match>
  int KillWhere(Match match, bool complete);
  template <class Match>
  bool AnyWhere(Match match) const;

  // Sequences (sequence.cpp).
  void AddToSequence(std::uint32_t sequence, const TweenHandle& tween, Placement placement, double at);
  void AddCallback(std::uint32_t sequence, std::function<void()> callback, double at, bool append);
  void AddInterval(std::uint32_t sequence, double seconds);
  bool CanEdit(std::uint32_t sequence);

  Engine& engine_;
  TweenPool pool_;
  // Top-level tweens in creation order (dead ones until compaction). Records never move, so the
  // frame loop goes to each one directly.
  struct TopLevelEntry {
    TweenData* tween;
    std::uint32_t slot;
  };
  std::vector<TopLevelEntry> order_;
  int depth_ = 0;                     // > 0 while tween code that runs callbacks is on the stack
  std::uint32_t stepping_ = kNoSlot;  // the top-level tween being advanced
  bool completeRequested_ = false;    // Complete() was called on it meanwhile
  bool orderChanged_ = false;         // a tween ended or joined a sequence since the last compaction
};

// The tween manager of the current engine.
TweenManager& Tweens();

}  // namespace qe
