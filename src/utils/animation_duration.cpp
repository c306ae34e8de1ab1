/*
 * Divides the planar distance by a speed that follows the visible area, then clamps: with a
 * shorter side of 10 the speed is 8, so 4 units take 0.5 s.
 */
#include "utils/animation_duration.h"

#include <algorithm>

#include "utils/screen_utils.h"

namespace StageUtils::CustomTweenExtension {

float AnimationDuration::GetDefault(qe::Vec3 pos1, qe::Vec3 pos2) {
  const float distance = qe::Distance(pos1.Xy(), pos2.Xy());
  const float speed = ScreenUtils::ConstantValue(0.8f);
  return std::clamp(distance / speed, kShortest, kLongest);
}

float AnimationDuration::GetDefault(const qe::GameObject& item1, const qe::GameObject& item2) {
  return GetDefault(item1.GetTransform().Position(), item2.GetTransform().Position());
}

}  // namespace StageUtils::CustomTweenExtension
