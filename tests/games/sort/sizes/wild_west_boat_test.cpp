// The Wild West size boats: how each bobs by its tag while it waits, and how it rows off at the end.
#include <gtest/gtest.h>

#include <string>

#include "games/sort/sizes/game_sort_size_wild_west_slot.h"
#include "games/sort/slot_fixture.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::SlotTest;

// The paddle hangs under the holder and the holder under the slot, so bobbing moves holder and
// paddle while the slot's own position stays free for the ride.
class WildWestBoatTest : public SlotTest {
 protected:
  // No frame runs here, because the bobbing test must set the tag before the slot starts. The
  // holder rests at 0.5, so a sink of 0.03 ends at 0.47.
  WildWestBoatTest() {
    holder.GetTransform().SetLocalPosition({0, 0.5f, 0});
    boat.boatHolder = &holder;
    boat.paddle = &oar;
  }

  GameSortSizeWildWestSlot& boat = AddSlot<GameSortSizeWildWestSlot>();
  qe::GameObject& holder = *engine.CreateObject("holder", &slot.GetTransform());
  // Must be declared after holder, whose transform it needs as its parent.
  qe::GameObject& oar = *engine.CreateObject("paddle", &holder.GetTransform());
};

struct BobCase {
  const char* tag;
  double halfPeriod;
};

class WildWestBobTest : public WildWestBoatTest, public ::testing::WithParamInterface<BobCase> {};

TEST_P(WildWestBobTest, SinksBy3HundredthsInHalfAPeriodAndComesBackWithoutEnd) {
  slot.SetTag(GetParam().tag);
  const double half = GetParam().halfPeriod;
  engine.RunFrame();  // the slot starts
  const double start = Now();
  auto y = [this] { return holder.GetTransform().LocalPosition().y; };
  RunUntil(start, half - 0.1);
  // A tenth of a second early the boat must still be above its lowest point, so a bob that is too
  // fast fails here.
  EXPECT_GT(y(), 0.47f + 1e-4f);
  RunUntil(start, half);
  EXPECT_NEAR(y(), 0.47f, 1e-4);
  RunUntil(start, 2 * half);
  EXPECT_NEAR(y(), 0.5f, 1e-4);
  // A third half period shows that the motion repeats: "big" is low at 1.8 s, back up at 3.6 s and
  // low again at 5.4 s.
  RunUntil(start, 3 * half);
  EXPECT_NEAR(y(), 0.47f, 1e-4);
}

// An empty tag can't serve as a test name, so that row is called "untagged".
INSTANTIATE_TEST_SUITE_P(Tags, WildWestBobTest,
                         ::testing::Values(BobCase{"big", 1.8}, BobCase{"small", 1.6}, BobCase{"", 1.6}),
                         [](const auto& info) { return std::string(*info.param.tag ? info.param.tag : "untagged"); });

TEST_F(WildWestBoatTest, RowsOffToTheRightByOneScreenWidthAfterCastingOff) {
  engine.RunFrame();
  const float from = slot.GetTransform().Position().x;
  const double start = Now();
  boat.PlayOutro();
  // The boat stays put for 0.4 s and arrives at 4.4 s, so the crossing takes 4 s. The paddle
  // strokes are timed from PlayOutro itself.
  RunUntil(start, 0.4);
  EXPECT_FLOAT_EQ(slot.GetTransform().Position().x, from);
  RunUntil(start, 1);
  EXPECT_NEAR(oar.GetTransform().LocalRotation(), -40, 1e-2);
  RunUntil(start, 2);
  EXPECT_NEAR(oar.GetTransform().LocalRotation(), 0, 1e-2);
  RunUntil(start, 3);
  EXPECT_NEAR(oar.GetTransform().LocalRotation(), -40, 1e-2);  // a stroke every two seconds
  RunUntil(start, 4.38);
  EXPECT_LT(slot.GetTransform().Position().x, from + StageUtils::ScreenUtils::ScreenWidth(1) - 0.01f);
  RunUntil(start, 4.4);
  EXPECT_NEAR(slot.GetTransform().Position().x, from + StageUtils::ScreenUtils::ScreenWidth(1), 1e-3);
}

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
