// A drag whose end follows a point that may still be moving, such as a slot that drops into the
// picture while the finger is on its way: a press at the start, moves that each frame go the share of
// the way done so far towards where the point is now, a hold that stays on it, and a release there.
// Touches are in screen pixels, one per frame.
#pragma once

#include "app/autoplay/touch_gesture.h"
#include "engine/core/math.h"

namespace quillory {

class AimedDrag {
 public:
  // `moveFrames` (at least one) moves, then `holdFrames` on the point.
  AimedDrag(qe::Vec2 from, int moveFrames, int holdFrames);

  bool Playing() const { return frame_ <= last_; }
  // This frame's touch, aimed at `aim`, the point's place on the screen now.
  Touch Next(qe::Vec2 aim);

 private:
  qe::Vec2 from_;
  int moveFrames_;
  int last_;       // the frame of the release
  int frame_ = 0;  // the next touch's frame; 0 is the press
};

}  // namespace quillory
