// A player for the drag-and-drop scenes that uses the screen as a child does: it waits until a free
// item stands still on the shelf, presses on it, drags it over several frames to where it belongs,
// holds there a moment and lets go; then it waits for the shelf again. Every touch goes through the
// input system's injected pointer events at screen pixels, so the game sees nothing else. In a
// colouring scene it plays through the `ColoringBot` instead, in a memory scene through the
// `MemoryBot`, in a puzzles scene through the `PuzzlesBot`.
//
// An item belongs at its right slot's position, where the games take it while it is still held. The
// finger aims there anew every frame of the drag, so a slot that is still moving in (the Sea boats
// drop into the picture with each round) is followed rather than missed. A sort-by-type item, which is never taken
// while held, belongs at its home place in its group
// (`positionOnScene`) and must be taken when it is let go there. One that is not is a failure.
#pragma once

#include <optional>
#include <string>

#include "app/autoplay/aimed_drag.h"
#include "app/autoplay/coloring_bot.h"
#include "app/autoplay/memory_bot.h"
#include "app/autoplay/puzzles_bot.h"
#include "engine/core/lifetime.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace quillory {

class AutoplayBot {
 public:
  explicit AutoplayBot(qe::Engine& engine) : engine_(engine), coloring_(engine), memory_(engine), puzzles_(engine) {}

  // Injects this frame's touch, if any. Call once before each engine frame.
  void Step();
  // True once the scene shows its reward popup.
  bool RewardShown() const;
  // Why the play cannot go on, or empty.
  const std::string& Failure() const { return failure_; }

 private:
  // The first free item of the shelf that has a right slot, or null.
  qe::GameObject* FindFreeItem() const;
  // True when `item` stood still for enough frames in a row (the shelf has stopped sliding).
  bool HasSettled(qe::GameObject& item);
  // Fails the play when the item let go at its home place went back to the shelf.
  void CheckTakenOnRelease();
  // Injects the drag's touch of this frame, aimed at where the dragged item belongs now.
  void StepDrag();

  qe::Engine& engine_;
  ColoringBot coloring_;
  MemoryBot memory_;
  PuzzlesBot puzzles_;
  std::optional<AimedDrag> drag_;
  qe::Weak<qe::GameObject> dragged_;
  qe::Vec2 aim_{};  // where the dragged item belonged last frame, kept should it go
  qe::Weak<qe::GameObject> watched_;
  qe::Vec3 lastPosition_{};
  int stillFrames_ = 0;
  qe::Weak<qe::GameObject> releasedAtHome_;
  std::string failure_;
};

}  // namespace quillory
