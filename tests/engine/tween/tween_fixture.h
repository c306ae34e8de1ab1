// A virtual-clock engine with its tween manager, for the tween tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "support/frame_stepping.h"

namespace qe {

// The stepping helper is a base class and thus built before the engine member. The constructor can
// hand it a reference to bind, but the engine isn't usable at that point.
class TweenFixture : public ::testing::Test, protected testing::FrameStepping {
 protected:
  static constexpr double kStep = 0.1;  // seconds per frame

  TweenFixture() : FrameStepping(engine) {}

  // Must stay declared above tweens, whose initialiser asks this engine for its manager.
  Engine engine{std::make_unique<VirtualClock>(kStep)};
  TweenManager& tweens = engine.System<TweenManager>();

  GameObject& NewObject(std::string name = "object") { return *engine.CreateObject(std::move(name)); }
  Transform& NewTransform(std::string name = "object") { return NewObject(std::move(name)).GetTransform(); }
};

// Compares one component at a time, so a failure shows which of them is off.
inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same check for colours, alpha included.
inline void ExpectNear(Color actual, Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

}  // namespace qe
