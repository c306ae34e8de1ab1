// The animations of sort-by-type items without a skeleton: the endless spin and the rocking, each
// either way round, started again without doubling up.
#include <gtest/gtest.h>

#include <functional>

#include "games/sort/types/game_sort_types_item_animation.h"
#include "games/sort/types/game_sort_types_sea_item_animation.h"
#include "games/sort/types/types_game_fixture.h"

namespace QuilloryApp::GameSortTypes::testing {
namespace {

TEST(PictureTurnDefaultsTest, TheSpinTakesThirteenSecondsAndTheRockingTwoEachWay) {
  EXPECT_FLOAT_EQ(GameSortTypesItemAnimation().animationTime, 13);
  EXPECT_TRUE(GameSortTypesItemAnimation().clockwiseDirection);
  EXPECT_FLOAT_EQ(GameSortTypesSeaItemAnimation().animationTime, 2);
  EXPECT_TRUE(GameSortTypesSeaItemAnimation().clockwiseDirection);
}

struct RockCase {
  const char* name;
  bool clockwise;
  float first;  // the angle after one `animationTime`
};

class TypeItemRockTest : public TypesGameTest, public ::testing::WithParamInterface<RockCase> {};

TEST_P(TypeItemRockTest, ThePictureRocksToSevenDegreesAndBackWithoutEnd) {
  GameSortTypesItem& item = Item("Boat", {-5, 2, 0}, left, true);
  auto* rock = item.GetGameObject().AddComponent<GameSortTypesSeaItemAnimation>();
  rock->animationTime = 1;
  rock->clockwiseDirection = GetParam().clockwise;
  const qe::Transform& picture = PictureOf(item).GetTransform();
  rock->PlayIdle();
  const double start = Now();
  for (int swing = 1; swing <= 4; ++swing) {
    RunUntil(start, swing);
    EXPECT_NEAR(picture.LocalRotation(), swing % 2 ? GetParam().first : -GetParam().first, 0.05) << swing;
  }
  rock->PlayPut();  // starts again from where it is, not a second rocking on top
  RunUntil(Now(), 1);
  EXPECT_NEAR(picture.LocalRotation(), GetParam().first, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Directions, TypeItemRockTest,
                         ::testing::Values(RockCase{"Clockwise", true, 7}, RockCase{"Counter", false, -7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpinCase {
  const char* name;
  bool clockwise;
  float sign;
};

class TypeItemSpinTest : public TypesGameTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(TypeItemSpinTest, ThePictureKeepsTurningTheWayItIsSetAndTapsAddNothing) {
  GameSortTypesItem& item = Item("Star", {-5, 2, 0}, left, true);
  auto* spin = item.GetGameObject().AddComponent<GameSortTypesItemAnimation>();
  spin->animationTime = 2;
  spin->clockwiseDirection = GetParam().clockwise;
  const qe::Transform& picture = PictureOf(item).GetTransform();
  spin->PlayIdle();
  const double start = Now();
  RunUntil(start, 0.5);
  const float quarter = picture.LocalRotation();
  EXPECT_GT(quarter * GetParam().sign, 90);  // more than a quarter turn in a quarter of the time: eased out
  RunUntil(start, 2.5);
  EXPECT_NEAR(picture.LocalRotation(), quarter, 0.5);  // the next turn, at the same point of it
  spin->PlayTap();
  spin->PlayFinal();
  RunUntil(start, 4.5);
  EXPECT_NEAR(picture.LocalRotation(), quarter, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Directions, TypeItemSpinTest,
                         ::testing::Values(SpinCase{"Clockwise", true, 1}, SpinCase{"Counter", false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QuilloryApp::GameSortTypes::testing
