/*
 * Checks the camera's view size, its conversions between screen pixels and world units, and how
 * Camera::Main finds or creates the main camera. The parameterised tests set the engine's screen
 * size first and then run on a wide, a longer and a tablet screen. The view stays 10 units high,
 * and only its width follows the aspect.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace qe {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
  // Ten times width over height: 1920 by 1080 gives 17.78.
  float expectedWorldWidth;
};

class CameraScreens : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    engine.Screen().width = GetParam().width;
    engine.Screen().height = GetParam().height;
  }
  Engine engine;
};

TEST_P(CameraScreens, ShowsTenUnitsHighAndAsWideAsTheAspect) {
  const Camera& camera = Camera::Main(engine);
  EXPECT_FLOAT_EQ(camera.ViewHeight(), 10);
  EXPECT_NEAR(camera.ViewWidth(), GetParam().expectedWorldWidth, 0.05f);
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  // The top-right pixel corner shows half the view in each direction, the centre the origin.
  const Vec3 topRight = camera.ScreenToWorldPoint({w, 0});
  // Screen y grows downwards, so pixel row 0 is the top edge, 5 units above the centre of the
  // view.
  EXPECT_NEAR(topRight.x, camera.ViewWidth() / 2, 1e-4);
  EXPECT_NEAR(topRight.y, 5, 1e-4);
  EXPECT_EQ(camera.ScreenToWorldPoint({w / 2, h / 2}), Vec3(0, 0, 0));
  const Vec3 bottomLeft = camera.ScreenToWorldPoint({0, h});
  EXPECT_NEAR(bottomLeft.x, -camera.ViewWidth() / 2, 1e-4);
  EXPECT_NEAR(bottomLeft.y, -5, 1e-4);
}

TEST_P(CameraScreens, ConversionsRoundTripFromAMovedCamera) {
  Camera& camera = Camera::Main(engine);
  // The camera stands away from the z = 0 plane. Points converted from the screen must still come
  // back at z = 0, not at the camera's depth.
  camera.GetTransform().SetPosition({3, -2, -10});
  for (Vec3 world : {Vec3{3, -2}, Vec3{0, 0}, Vec3{7.5f, 1.25f}, Vec3{-4, -6.5f}}) {
    const Vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_EQ(back.z, 0);
  }
  EXPECT_EQ(camera.WorldToScreenPoint({3, -2, 0}),
            Vec2(static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) / 2));
  // Up in the world is up on the screen, which is a smaller screen y.
  EXPECT_LT(camera.WorldToScreenPoint({3, 0, 0}).y, camera.WorldToScreenPoint({3, -2, 0}).y);
}

// The last argument names each case. GoogleTest accepts only letters, digits and underscores
// there, hence "19_5x9" for 19.5 by 9.
INSTANTIATE_TEST_SUITE_P(Aspects, CameraScreens,
                         ::testing::Values(ScreenCase{"Wide16x9", 1920, 1080, 17.78f},
                                           ScreenCase{"LongPhone19_5x9", 2340, 1080, 21.67f},
                                           ScreenCase{"Tablet4x3", 2048, 1536, 13.33f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainCamera, IsCreatedOnceWhenTheSceneHasNone) {
  Engine engine;
  Camera& camera = Camera::Main(engine);
  EXPECT_EQ(camera.GetGameObject().Name(), "Main Camera");
  EXPECT_TRUE(camera.GetGameObject().CompareTag("MainCamera"));
  // The second call must find the camera that the first one made, which also leaves a single root
  // object in the scene.
  EXPECT_EQ(&Camera::Main(engine), &camera);
  EXPECT_EQ(engine.ActiveScene().RootObjects().size(), 1u);
}

TEST(MainCamera, IsTheEnabledCameraTaggedMainCamera) {
  Engine engine;
  // Made first and enabled but without the tag, so taking simply the first camera would fail the
  // test.
  GameObject* other = engine.CreateObject("UI Camera");
  other->AddComponent<Camera>();
  GameObject* main = engine.CreateObject("Scene Camera");
  main->SetTag("MainCamera");
  auto* camera = main->AddComponent<Camera>();
  EXPECT_EQ(&Camera::Main(engine), camera);

  camera->SetEnabled(false);  // no main camera left: a default one appears
  // The disabled camera's object still carries the tag, so the tag alone isn't enough to be
  // chosen.
  Camera& fallback = Camera::Main(engine);
  EXPECT_NE(&fallback, camera);
  EXPECT_EQ(fallback.GetGameObject().Name(), "Main Camera");
}

}  // namespace
}  // namespace qe
