// The Sea amount slot's boat: its rocking by tag, which goes on through every move in and out; a boat
// shown again comes back empty; hidden without animation it jumps at once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/sort/amount/game_sort_amount_sea_slot.h"
#include "games/sort/slot_fixture.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortAmount::testing {
namespace {

using QuilloryApp::testing::SlotTest;

// The scene's shape: the boat is the holder, and the slot (with the counterparts) rides in it.
class SeaBoatTest : public SlotTest {
 protected:
  GameSortAmoutnSeaSlot& AddBoat(const std::string& tag) {
    boat.GetTransform().SetPosition({-3, -1, 0});
    slot.GetTransform().SetParent(&boat.GetTransform(), true);
    slot.SetTag(tag);
    slot.SetActive(false);  // as a scene is built: the fields are set before the slot wakes
    GameSortAmoutnSeaSlot& sea = AddSlot<GameSortAmoutnSeaSlot>();
    sea.holder = &boat;
    slot.SetActive(true);
    return sea;
  }
  float Angle() const { return boat.GetTransform().LocalRotation(); }

  qe::GameObject& boat = *engine.CreateObject("Boat");
};

struct RockingCase {
  const char* tag;
  float startDegrees;
  double halfPeriod;
};

class SeaRockingTest : public SeaBoatTest, public ::testing::WithParamInterface<RockingCase> {};

TEST_P(SeaRockingTest, TheBoatRocksFromItsStartAngleToTheOtherSideAndBackByItsTag) {
  AddBoat(GetParam().tag);
  engine.RunFrame();  // the slot starts
  const double start = Now();
  EXPECT_NEAR(Angle(), GetParam().startDegrees, 0.05);
  RunUntil(start, GetParam().halfPeriod);
  EXPECT_NEAR(Angle(), -GetParam().startDegrees, 0.05);
  RunUntil(start, GetParam().halfPeriod * 1.5);
  EXPECT_NEAR(Angle(), 0, 0.1);  // in-out-sine: level halfway back
  RunUntil(start, GetParam().halfPeriod * 2);
  EXPECT_NEAR(Angle(), GetParam().startDegrees, 0.05);
  RunUntil(start, GetParam().halfPeriod * 3);  // and on, without end
  EXPECT_NEAR(Angle(), -GetParam().startDegrees, 0.05);
}

INSTANTIATE_TEST_SUITE_P(ByTag, SeaRockingTest,
                         ::testing::Values(RockingCase{"amount-2", 1, 3.5}, RockingCase{"amount-1", -1, 3.2},
                                           RockingCase{"amount-3", -1, 3.0}, RockingCase{"", -1, 3.0}),
                         [](const auto& info) {
                           const std::string tag = info.param.tag;
                           return tag.empty() ? std::string("Untagged") : tag.substr(tag.size() - 1);
                         });

TEST_F(SeaBoatTest, ItsPlacesAreWhereTheSceneHasItAndOneScreenHigher) {
  GameSortAmoutnSeaSlot& sea = AddBoat("amount-1");
  engine.RunFrame();
  EXPECT_EQ(sea.visiblePosition, (qe::Vec3{-3, -1, 0}));
  EXPECT_NEAR(sea.hiddenPosition.y, -1 + StageUtils::ScreenUtils::ScreenHeight(1), 1e-4);
  EXPECT_FLOAT_EQ(sea.hiddenPosition.x, -3);
}

TEST_F(SeaBoatTest, HiddenWithoutAnimationItJumpsAtOnceAndShownWithAnimationItArrivesAfterItsDelayAndASecond) {
  GameSortAmoutnSeaSlot& sea = AddBoat("amount-1");
  engine.RunFrame();
  sea.Hide(false, 0);
  EXPECT_FLOAT_EQ(boat.GetTransform().Position().y, sea.hiddenPosition.y);

  const double start = Now();
  sea.Show(true, 0.3f);
  RunUntil(start, 0.28);
  EXPECT_FLOAT_EQ(boat.GetTransform().Position().y, sea.hiddenPosition.y);  // still waiting
  RunUntil(start, 1.3);
  EXPECT_NEAR(boat.GetTransform().Position().y, sea.visiblePosition.y, 1e-3);
}

TEST_F(SeaBoatTest, MovingInAndOutStopsOnlyTheMoveAndTheRockingGoesOn) {
  GameSortAmoutnSeaSlot& sea = AddBoat("amount-1");
  engine.RunFrame();
  const double start = Now();
  sea.Hide(true, 0);
  RunUntil(start, 0.5);
  sea.Show(true, 0);  // cuts the move out short
  RunUntil(start, 1.6);
  EXPECT_NEAR(boat.GetTransform().Position().y, sea.visiblePosition.y, 1e-3);
  RunUntil(start, 3.2);  // the first half of the rocking is over as if nothing had happened
  EXPECT_NEAR(Angle(), 1, 0.05);
  RunUntil(start, 6.4);
  EXPECT_NEAR(Angle(), -1, 0.05);
}

TEST_F(SeaBoatTest, APictureSlidesOntoTheDeckWithItsSoundAndTheItemIsReportedHalfASecondLater) {
  GameSortAmoutnSeaSlot& sea = AddBoat("amount-1");
  engine.RunFrame();
  qe::GameObject& item = Item("Fish", "fish");
  qe::GameObject& picture = PictureOf(item);
  picture.GetComponent<qe::SpriteRenderer>()->sortingLayerName = "Shelf";
  const qe::Transform& target = *item.GetComponent<BaseDragableObject>()->objectOnScene->GetTransform().Find("item-1");
  const double start = Now();
  sea.InstallItem(item);
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));  // at once, in the Sea
  EXPECT_EQ(picture.GetTransform().Parent(), target.Parent());
  RunUntil(start, 0.38);
  EXPECT_FALSE(Sounding("right"));
  RunUntil(start, 0.42);
  EXPECT_NEAR(qe::Distance(picture.GetTransform().Position(), target.Position()), 0, 1e-3);
  EXPECT_EQ(picture.GetComponent<qe::SpriteRenderer>()->sortingLayerName, "Default");
  EXPECT_TRUE(Sounding("right"));
  EXPECT_TRUE(controller.installed.empty());
  RunUntil(start, 0.52);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(controller.installed[0].first, "Fish");
}

TEST_F(SeaBoatTest, ABoatShownAgainHasLostThePicturesOfTheRoundBefore) {
  GameSortAmoutnSeaSlot& sea = AddBoat("amount-1");
  engine.RunFrame();
  qe::GameObject& item = Item("Fish", "fish");
  qe::GameObject& picture = PictureOf(item);
  engine.RunFrame();  // the item starts (and hides its counterpart) on the shelf, long before it is placed
  sea.InstallItem(item);
  Frames(60);
  ASSERT_EQ(sea.tempItems.size(), 1u);
  EXPECT_FLOAT_EQ(picture.GetComponent<qe::SpriteRenderer>()->color.a, 1);

  sea.Hide(true, 0);
  Frames(110);
  sea.Show(true, 0);
  EXPECT_FLOAT_EQ(picture.GetComponent<qe::SpriteRenderer>()->color.a, 0);
  EXPECT_TRUE(sea.tempItems.empty());
}

}  // namespace
}  // namespace QuilloryApp::GameSortAmount::testing
