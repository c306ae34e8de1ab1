// The shipped start-up scene: the intro plays through once before the main menu follows, the skip
// button at the bottom right leaves at once, and the next menu is marked as coming from the intro.
#include <gtest/gtest.h>

#include "app/game_with_stand_in.h"
#include "engine/input/input_system.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/storage/preferences.h"
#include "support/frame_stepping.h"

namespace quillory {
namespace {

class StartUpSceneTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  StartUpSceneTest() : FrameStepping(game.engine) { EXPECT_TRUE(engine.LoadScene("StartUp")); }

  float IntroSeconds() {
    const auto intro = engine.System<qe::SkeletonLibrary>().Get("Skeletons/intro/skeleton_SkeletonData");
    const qe::Animation* animation = intro ? intro->FindAnimation("intro") : nullptr;
    return animation ? animation->duration : 0;
  }
  double TimeOfMainMenu() {
    return TimeWhen([&] { return engine.ActiveScene().Name() == "MainMenu"; }, 10);
  }

  testing::GameWithStandIn game{"MainMenu"};
  qe::Engine& engine = game.engine;
};

TEST_F(StartUpSceneTest, TheMainMenuFollowsTheWholeIntroAndIsMarkedAsComingFromIt) {
  const float intro = IntroSeconds();
  ASSERT_GT(intro, 1);
  const double menu = TimeOfMainMenu();
  EXPECT_GT(menu, intro);
  EXPECT_LT(menu, intro + 0.6);
  EXPECT_EQ(engine.System<qe::Preferences>().GetInt("comingFromIntro", 0), 1);
}

TEST_F(StartUpSceneTest, TheSkipButtonAtTheBottomRightLeavesAtOnce) {
  engine.RunFor(1);
  auto& input = engine.System<qe::InputSystem>();
  input.InjectPointerDown({1920 - 120, 1080 - 120});
  input.InjectPointerUp({1920 - 120, 1080 - 120});
  const double skipped = Now();
  EXPECT_NEAR(TimeOfMainMenu() - skipped, 0.5, 3.0 / 60);
}

}  // namespace
}  // namespace quillory
