// How long a move between two places takes by default: one second across 0.8 of the shorter side of
// the visible world area, never less than 0.3 s and never more than 1.8 s.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace StageUtils::CustomTweenExtension {

class AnimationDuration {
 public:
  static constexpr float kShortest = 0.3f;
  static constexpr float kLongest = 1.8f;

  // The distance counts x and y only.
  static float GetDefault(qe::Vec3 pos1, qe::Vec3 pos2);
  // Between the world positions of two objects.
  static float GetDefault(const qe::GameObject& item1, const qe::GameObject& item2);
};

}  // namespace StageUtils::CustomTweenExtension
