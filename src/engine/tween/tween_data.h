// The manager's record of one tween (internal to the tween module).
//
// The fields read every frame sit in `TweenData`, stored contiguously by the manager; what most
// tweens never use (callbacks, ids, a sequence's items) sits behind `extras`, allocated on demand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_settings.h"
#include "engine/tween/tween_value.h"

namespace qe {

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

// What a tween writes. The target object's type follows from it.
enum class TweenProperty : std::uint8_t {
  Position,          // Transform, world
  LocalPosition,     // Transform
  Rotation,          // Transform, world z angle in degrees
  LocalRotation,     // Transform
  LocalScale,        // Transform
  SpriteColor,       // SpriteRenderer
  GraphicColor,      // Graphic
  GroupAlpha,        // CanvasGroup
  AnchoredPosition,  // RectTransform
  SizeDelta,         // RectTransform
  FillAmount,        // Image
  Custom,            // a getter and a setter
  Sequence,          // nothing: plays its items
};

// Where a tween is in its life.
enum class TweenState : std::uint8_t {
  Playing,  // advanced by the manager every frame
  Paused,
  Nested,  // inside a sequence, which advances it
  Dead,    // finished or killed; the slot is freed at the next compaction
};

// How the value at a given progress is formed.
enum class TweenMotion : std::uint8_t {
  Lerp,   // from start to end
  Jump,   // from start to end, with hops added to y
  Blend,  // adds the change of its offset since the last step to the current value
};

// One entry of a sequence: a tween (slot set) or a callback, at a time of the sequence.
struct SequenceItem {
  double at = 0;
  double length = 0;  // the tween's delay plus all its loops
  std::uint32_t slot = kNoSlot;
  std::function<void()> callback;
};

struct SequenceData {
  std::vector<SequenceItem> items;  // by time, then insertion order
  double lastInsertAt = 0;          // where Join places the next tween
  // What the items show: the loop and the time in it; -1 before the first item started.
  int loop = 0;
  double local = -1;
};

// Shared, so that a callback running while it is replaced (by itself, say) lives to its end.
using TweenCallback = std::shared_ptr<const std::function<void()>>;

struct TweenExtras {
  TweenCallback onComplete;
  TweenCallback onUpdate;
  TweenId id;
  AsyncOperationPtr completion;
  std::function<TweenValue()> get;         // Custom
  std::function<void(TweenValue)> set;     // Custom
  std::unique_ptr<SequenceData> sequence;  // Sequence
};

// Two cache lines: the first holds what every step reads to decide what to do, the second the values.
struct alignas(64) TweenData {
  double position = 0;              // seconds played, delay included
  void* object = nullptr;           // what the property writes, of the type the property names
  std::weak_ptr<const void> token;  // the target's lifetime; empty for sequences
  const Lifetime* key = nullptr;    // the target as kill-by-target sees it; null for sequences
  float delay = 0;
  float duration = 0;              // of one loop
  int loops = 1;                   // -1: endless
  std::uint32_t parent = kNoSlot;  // the sequence it belongs to
  TweenProperty property = TweenProperty::Position;
  TweenMotion motion = TweenMotion::Lerp;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  TweenState state = TweenState::Dead;
  bool started = false;  // the start value was taken
  bool partial = false;  // some of the property's channels only: the others are read back

  TweenValue start, end;
  TweenValue extra;  // Jump: power and jumps; Blend: the offset applied so far
  std::unique_ptr<TweenExtras> extras;
  std::uint32_t generation = 0;
  std::uint8_t channels = 0;  // bit i: v[i] is written
  RotateMode rotateMode = RotateMode::Shortest;
  bool relative = false;

  bool IsAlive() const { return state != TweenState::Dead; }
  // Alive and not inside a sequence: what kills and queries by target or id look at.
  bool IsTopLevel() const { return state == TweenState::Playing || state == TweenState::Paused; }
  TweenExtras& Extras() {
    if (!extras) extras = std::make_unique<TweenExtras>();
    return *extras;
  }
};

}  // namespace qe
