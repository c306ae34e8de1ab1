/*
 * Builds taps and drags as lists of touches and plays them into the input system one per step, so
 * a gesture lasts as many frames as it has touches.
 */
#include "app/autoplay/touch_gesture.h"

#include <algorithm>

namespace quillory {

std::vector<Touch> TapTouches(qe::Vec2 at) { return {{TouchKind::Down, at}, {TouchKind::Up, at}}; }

std::vector<Touch> DragTouches(qe::Vec2 from, qe::Vec2 to, int moveFrames, int holdFrames) {
  // At least one move keeps the division below defined and brings the finger to `to` before the
  // hold.
  moveFrames = std::max(moveFrames, 1);
  std::vector<Touch> touches{{TouchKind::Down, from}};
  for (int frame = 1; frame <= moveFrames; ++frame) {
    // With moveFrames at 4, t runs 0.25, 0.5, 0.75, 1, so the last move lands on `to`.
    const float t = static_cast<float>(frame) / static_cast<float>(moveFrames);
    touches.push_back({TouchKind::Move, from + (to - from) * t});
  }
  for (int frame = 0; frame < holdFrames; ++frame) touches.push_back({TouchKind::Move, to});
  touches.push_back({TouchKind::Up, to});
  return touches;
}

void InjectTouch(qe::InputSystem& input, const Touch& touch) {
  switch (touch.kind) {
    case TouchKind::Down:
      input.InjectPointerDown(touch.screen);
      break;
    case TouchKind::Move:
      input.InjectPointerMove(touch.screen);
      break;
    case TouchKind::Up:
      input.InjectPointerUp(touch.screen);
      break;
  }
}

void TouchPlayer::Step(qe::InputSystem& input) {
  if (queue_.empty()) return;
  InjectTouch(input, queue_.front());
  queue_.pop_front();
}

}  // namespace quillory
