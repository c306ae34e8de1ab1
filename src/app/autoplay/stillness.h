// Tells when something on the screen has come to rest: fed the screen points of the things watched
// once per frame, it answers true once they stood at the same places (within half a pixel) for a
// number of frames in a row. A point list of another length starts the count again.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace quillory {

class Stillness {
 public:
  explicit Stillness(int frames) : frames_(frames) {}

  // Feeds this frame's points; true when they have been still for the frames asked for.
  bool Still(const std::vector<qe::Vec2>& points);
  void Reset();

 private:
  int frames_;
  int stillFrames_ = 0;
  std::vector<qe::Vec2> last_;
  bool fed_ = false;
};

}  // namespace quillory
