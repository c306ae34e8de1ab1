// The speed of a swipe from the last few pointer samples: the summed displacement over the summed
// time. Only a short, recent gesture counts: with no time, or with `timeThreshold` seconds or more
// in the samples (a pause before the finger lifts), the speed is zero.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace StageUtils::CustomScrollView {

// Pixels per second.
qe::Vec2 SwipeVelocity(const std::vector<qe::Vec2>& displacements, const std::vector<float>& timeDeltas,
                       float timeThreshold);

}  // namespace StageUtils::CustomScrollView
