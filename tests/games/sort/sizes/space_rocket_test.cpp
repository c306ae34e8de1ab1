// The Space size slot's take-off: the rocket sound, the flame shown with "out" once, and the rocket
// moved by 1.5 screen widths and 0.7 screen heights from where it stands in 2.2 s.
#include <gtest/gtest.h>

#include "games/sort/sizes/game_sort_sizes_space_slot.h"
#include "games/sort/slot_fixture.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::SlotTest;
using StageUtils::ScreenUtils;

class SpaceRocketTest : public SlotTest {
 protected:
  SpaceRocketTest() {
    rocket.skeleton = &flame;
    rocket.rocketSound = AddClip("rocket", 1);
    flame.GetGameObject().SetActive(false);  // the scene hides the flame until the take-off
    engine.RunFrame();
  }

  GameSortSizesSpaceSlot& rocket = AddSlot<GameSortSizesSpaceSlot>();
  qe::SkeletonAnimation& flame = Skeleton();
};

TEST_F(SpaceRocketTest, TakesOffWithItsSoundAndFlameUpAndRightOutOfTheScreen) {
  const qe::Vec3 from = slot.GetTransform().Position();
  const qe::Vec3 to{from.x + ScreenUtils::ScreenWidth(1.5f), from.y + ScreenUtils::ScreenHeight(0.7f), from.z};
  const double start = Now();
  rocket.PlayOutro();
  EXPECT_TRUE(Sounding("rocket"));
  EXPECT_TRUE(flame.GetGameObject().ActiveSelf());
  EXPECT_EQ(Playing(flame, 1), "out");
  EXPECT_FALSE(flame.State().GetCurrent(1)->loop);
  RunUntil(start, 0.3);
  EXPECT_LT(slot.GetTransform().Position().x, from.x);  // the in-back ease first sinks back a little
  RunUntil(start, 2.18);
  EXPECT_LT(slot.GetTransform().Position().x, to.x - 0.05f);
  RunUntil(start, 2.2);
  EXPECT_NEAR(slot.GetTransform().Position().x, to.x, 1e-3);
  EXPECT_NEAR(slot.GetTransform().Position().y, to.y, 1e-3);
  RunUntil(start, 3);
  EXPECT_NEAR(slot.GetTransform().Position().x, to.x, 1e-3);
}

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
