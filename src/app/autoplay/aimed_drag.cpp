/*
 * Counts its calls to place each touch between the press and the aim given in that call.
 */
#include "app/autoplay/aimed_drag.h"

#include <algorithm>

namespace quillory {

// With 4 moves and 2 holds `last_` is 7: press 0, moves 1 to 4, holds 5 and 6, release 7.
AimedDrag::AimedDrag(qe::Vec2 from, int moveFrames, int holdFrames)
    : from_(from), moveFrames_(std::max(moveFrames, 1)), last_(moveFrames_ + std::max(holdFrames, 0) + 1) {}

Touch AimedDrag::Next(qe::Vec2 aim) {
  const int frame = frame_++;
  if (frame == 0) return {TouchKind::Down, from_};
  if (frame >= last_) return {TouchKind::Up, aim};
  const float done = static_cast<float>(std::min(frame, moveFrames_)) / static_cast<float>(moveFrames_);
  return {TouchKind::Move, from_ + (aim - from_) * done};
}

}  // namespace quillory
