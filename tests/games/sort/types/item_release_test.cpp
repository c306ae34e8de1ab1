// Where a sort-by-type item is judged: never while it is dragged, and on release by the group it is
// nearest to, unless it is still over the middle shelf.
#include <gtest/gtest.h>

#include "games/sort/types/types_game_fixture.h"

namespace QuilloryApp::GameSortTypes::testing {
namespace {

// `at` is where the item is put before judging, not its home. Left and Right stand at x -4.5 and
// 4.5, and the item belongs to Left.
struct TypeReleaseCase {
  const char* name;
  qe::Vec3 at;
  CheckResult expected;
};

class TypeReleaseTest : public TypesGameTest, public ::testing::WithParamInterface<TypeReleaseCase> {};

// The check is called directly, without a drag, so position alone decides. At {3, 0, 0} the item
// is 1.5 from Right and 7.5 from Left, which gives Wrong.
TEST_P(TypeReleaseTest, AnswersByTheNearestGroupOutsideTheMiddleShelf) {
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left);
  item.GetTransform().SetPosition(GetParam().at);
  EXPECT_EQ(item.CheckOnRelease(), GetParam().expected);
}

// The shelf's band includes its edge: x of 2.5 either way answers None, while -2.51 is already
// judged by the nearest group. The differing y values show that height doesn't matter to the band.
INSTANTIATE_TEST_SUITE_P(Places, TypeReleaseTest,
                         ::testing::Values(TypeReleaseCase{"OverTheShelfOnTheLeft", {-2.5f, 3, 0}, CheckResult::None},
                                           TypeReleaseCase{"OverTheShelfOnTheRight", {2.5f, -3, 0}, CheckResult::None},
                                           TypeReleaseCase{
                                               "JustPastTheShelfOnItsOwnSide", {-2.51f, 0, 0}, CheckResult::Rigth},
                                           TypeReleaseCase{"FarOutOnItsOwnSide", {-8, 4, 0}, CheckResult::Rigth},
                                           TypeReleaseCase{"OnTheOtherSide", {3, 0, 0}, CheckResult::Wrong}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both groups are exactly 4 away from the item, so the order of `allSlots` is the tie-break. Below
// is the item's own group: listed second it loses to Above, listed first it wins.
TEST_F(TypesGameTest, OnEqualDistanceTheEarlierSlotWins) {
  GameSortTypesSlot& above = Group("Above", {3, 4, 0});
  GameSortTypesSlot& below = Group("Below", {3, -4, 0});
  GameSortTypesItem& item = Item("Shell", {3, 0, 0}, below);
  item.GetTransform().SetPosition({3, 0, 0});
  item.allSlots = {&above.GetGameObject(), &below.GetGameObject()};
  EXPECT_EQ(item.CheckOnRelease(), CheckResult::Wrong);
  item.allSlots = {&below.GetGameObject(), &above.GetGameObject()};
  EXPECT_EQ(item.CheckOnRelease(), CheckResult::Rigth);
}

TEST_F(TypesGameTest, WithoutSlotsAReleaseAnswersNone) {
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left);
  // x -5 lies outside the shelf's band, so None here can come from the missing slots alone and not
  // from the middle shelf.
  item.GetTransform().SetPosition({-5, 2, 0});
  item.allSlots.clear();
  EXPECT_EQ(item.CheckOnRelease(), CheckResult::None);
  item.allSlots = {qe::Weak<qe::GameObject>{}};  // a slot that is gone
  EXPECT_EQ(item.CheckOnRelease(), CheckResult::None);
}

TEST_F(TypesGameTest, ReleasedOverTheShelfItGoesBackWithoutTheShake) {
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left);
  item.soundWrong = AddClip("item-wrong");
  Play({Round{{&item.GetGameObject()}}});
  const qe::Vec3 onShelf = item.GetTransform().Position();

  // Right is the nearest group here, but x 2 is still within 2.5 of the middle. The verdict is
  // therefore None rather than Wrong, which is why neither the sound nor the tilt may appear.
  DragAndRelease(item, {2, 3, 0});
  EXPECT_EQ(item.GetGameObject().Tag(), ItemTags::kFree);
  EXPECT_FALSE(Sounding("item-wrong"));
  EXPECT_FLOAT_EQ(item.GetTransform().LocalRotation(), 0);
  RunUntil(Now(), 2);
  EXPECT_NEAR(item.GetTransform().Position().x, onShelf.x, 1e-3);
  EXPECT_NEAR(item.GetTransform().Position().y, onShelf.y, 1e-3);
}

TEST_F(TypesGameTest, ReleasedByTheOtherGroupItShakesAndGoesBack) {
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left);
  item.soundWrong = AddClip("item-wrong");
  Play({Round{{&item.GetGameObject()}}});

  // This point is past the band and about 1.1 from Right, so the release is judged Wrong and the
  // item's own sound must play.
  DragAndRelease(item, {5, 1, 0});
  EXPECT_EQ(item.GetGameObject().Tag(), ItemTags::kFree);
  EXPECT_TRUE(Sounding("item-wrong"));
  RunUntil(Now(), 2);
  EXPECT_TRUE(left.items.empty());
  EXPECT_NEAR(item.GetTransform().Position().x, 0, 1e-3);  // back on the middle shelf
}

TEST_F(TypesGameTest, NeverInstalledWhileDraggedHoweverCloseToItsHome) {
  GameSortTypesItem& item = Item("Shell", {-5, 2, 0}, left);
  Play({Round{{&item.GetGameObject()}}});

  // The finger must go down where the item now stands, on the shelf, not at its home place.
  Press(item.GetTransform().Position());
  DragTo({-5, 2, 0}, 1);
  EXPECT_EQ(item.GetGameObject().Tag(), ItemTags::kDragging);
  EXPECT_TRUE(left.items.empty());
  // Even exactly at home the check made while moving answers None. Installation is left to the
  // release below.
  EXPECT_EQ(item.CheckOnMove(), CheckResult::None);

  Release({-5, 2, 0});
  RunUntil(Now(), 0.5);
  EXPECT_EQ(item.GetGameObject().Tag(), ItemTags::kInstalled);
  ASSERT_EQ(left.items.size(), 1u);
  // Installing also enters the item in its group's own list, not just in its tag.
  EXPECT_EQ(left.items[0].Get(), &item.GetGameObject());
}

}  // namespace
}  // namespace QuilloryApp::GameSortTypes::testing
