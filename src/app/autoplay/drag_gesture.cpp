/*
 * Works out each touch of a drag from a frame counter alone.
 */
#include "app/autoplay/drag_gesture.h"

#include <algorithm>

namespace quillory {

// At least one move frame, so Next never divides by zero.
DragGesture::DragGesture(qe::Vec3 from, qe::Vec3 to, int moveFrames, int holdFrames)
    : from_(from), to_(to), moveFrames_(std::max(moveFrames, 1)), holdFrames_(std::max(holdFrames, 0)) {}

// With 4 move and 2 hold frames: 0 presses, 1 to 4 move by quarters, 5 and 6 hold, 7 releases.
std::optional<Touch> DragGesture::Next() {
  const int frame = frame_++;
  if (frame == 0) return Touch{TouchKind::Down, from_};
  if (frame <= moveFrames_) {
    const float t = static_cast<float>(frame) / static_cast<float>(moveFrames_);
    return Touch{TouchKind::Move, from_ + (to_ - from_) * t};
  }
  if (frame <= moveFrames_ + holdFrames_) return Touch{TouchKind::Move, to_};
  if (frame == moveFrames_ + holdFrames_ + 1) return Touch{TouchKind::Up, to_};
  return std::nullopt;
}

}  // namespace quillory
