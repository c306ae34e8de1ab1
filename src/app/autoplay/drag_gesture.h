// One drag of a finger in world space, played out one frame at a time: a press at the start, a move
// per frame along a straight line to the end, a hold there so a lagging item can catch up, and a
// release.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace quillory {

enum class TouchKind { Down, Move, Up };

struct Touch {
  TouchKind kind;
  qe::Vec3 world;
};

class DragGesture {
 public:
  DragGesture(qe::Vec3 from, qe::Vec3 to, int moveFrames, int holdFrames);

  // The touch of the next frame; nothing once the finger was lifted.
  std::optional<Touch> Next();

 private:
  qe::Vec3 from_;
  qe::Vec3 to_;
  int moveFrames_;
  int holdFrames_;
  int frame_ = 0;
};

}  // namespace quillory
