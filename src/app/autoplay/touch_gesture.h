// Touches of a finger in screen pixels, one per frame, as the bots and scripts play them: a tap is a
// press and, on the next frame, a release at the same point; a drag is a press, moves along a
// straight line, a hold at the end so a lagging object can catch up, and a release. They reach the
// game only through the input system's injected pointer events.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_system.h"

namespace quillory {

enum class TouchKind { Down, Move, Up };

struct Touch {
  TouchKind kind;
  qe::Vec2 screen;  // pixels from the top-left corner, y down
};

// Press at `at`, release there on the next frame; no move in between, so a scroll view sees a tap.
std::vector<Touch> TapTouches(qe::Vec2 at);
// Press at `from`, `moveFrames` moves (at least one) to `to`, `holdFrames` moves staying at `to`,
// release at `to`.
std::vector<Touch> DragTouches(qe::Vec2 from, qe::Vec2 to, int moveFrames, int holdFrames);

void InjectTouch(qe::InputSystem& input, const Touch& touch);

// Plays queued touches, one each time Step is called (once before each engine frame).
class TouchPlayer {
 public:
  void Play(const std::vector<Touch>& touches) { queue_.insert(queue_.end(), touches.begin(), touches.end()); }
  bool Playing() const { return !queue_.empty(); }
  // Injects the next touch, if any.
  void Step(qe::InputSystem& input);

 private:
  std::deque<Touch> queue_;
};

}  // namespace quillory
