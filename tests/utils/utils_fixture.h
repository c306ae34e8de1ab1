// A virtual-clock engine with a screen of a chosen size and the default main camera (10 world units
// high, centred on the origin), for the utility library's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "support/frame_stepping.h"

namespace StageUtils::testing {

class UtilsFixture : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  static constexpr double kStep = 0.1;  // seconds per frame

  UtilsFixture() : FrameStepping(engine) { Camera(); }

  void SetScreen(int width, int height) {
    engine.Screen().width = width;
    engine.Screen().height = height;
  }
  qe::Camera& Camera() { return qe::Camera::Main(engine); }
  qe::GameObject& NewObject(std::string name = "object", qe::GameObject* parent = nullptr) {
    return *engine.CreateObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
  }

  qe::Engine engine{std::make_unique<qe::VirtualClock>(kStep)};
};

inline void ExpectNear(qe::Vec2 actual, qe::Vec2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(qe::Vec3 actual, qe::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(qe::Color actual, qe::Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

}  // namespace StageUtils::testing
