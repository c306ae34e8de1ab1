/*
 * Picks the x of the next rise by drawing until one lies far enough from the last, with a cap on
 * the draws so that the loop ends on narrow views.
 */
#include "framework/reward/balloon_launch.h"

#include <cmath>

#include "engine/core/random.h"

namespace QuilloryApp::BalloonLaunch {

float DrawX(float lastX, float halfWidth) {
  const float low = kEdgeMargin - halfWidth;
  const float high = halfWidth - kEdgeMargin;
  for (int draw = 0; draw < kMaximumDraws; ++draw) {
    const float x = qe::Random::Range(low, high);
    if (std::fabs(x - lastX) >= kMinimumGap) return x;
  }
  // With halfWidth 3 the range is -1 to 1; after a lastX of 0.5 no draw can be 2 away, and -1 is
  // returned, being 1.5 away against 0.5 for the other end.
  return std::fabs(low - lastX) > std::fabs(high - lastX) ? low : high;
}

}  // namespace QuilloryApp::BalloonLaunch
