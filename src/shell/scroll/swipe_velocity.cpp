/*
 * Sums the two sample lists separately, so their lengths needn't match, and divides once.
 */
#include "shell/scroll/swipe_velocity.h"

namespace StageUtils::CustomScrollView {

qe::Vec2 SwipeVelocity(const std::vector<qe::Vec2>& displacements, const std::vector<float>& timeDeltas,
                       float timeThreshold) {
  float total = 0;
  for (float delta : timeDeltas) total += delta;
  // Empty `timeDeltas` total 0 and return here, before the division.
  if (total <= 0 || total >= timeThreshold) return {};
  qe::Vec2 moved;
  for (qe::Vec2 displacement : displacements) moved = moved + displacement;
  return moved * (1 / total);
}

}  // namespace StageUtils::CustomScrollView
