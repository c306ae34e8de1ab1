/*
 * Counts over how many calls in a row every watched point stayed within half a pixel of its place
 * in the call before.
 */
#include "app/autoplay/stillness.h"

#include <cmath>

namespace quillory {
namespace {

constexpr float kStillPixels = 0.5f;

bool SamePlaces(const std::vector<qe::Vec2>& a, const std::vector<qe::Vec2>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i].x - b[i].x) >= kStillPixels || std::abs(a[i].y - b[i].y) >= kStillPixels) return false;
  return true;
}

}  // namespace

bool Stillness::Still(const std::vector<qe::Vec2>& points) {
  // The first call after construction or Reset has nothing to compare with, so with frames_ at 10
  // the eleventh call is the earliest to answer true.
  stillFrames_ = fed_ && SamePlaces(points, last_) ? stillFrames_ + 1 : 0;
  last_ = points;
  fed_ = true;
  return stillFrames_ >= frames_;
}

void Stillness::Reset() {
  stillFrames_ = 0;
  last_.clear();
  fed_ = false;
}

}  // namespace quillory
