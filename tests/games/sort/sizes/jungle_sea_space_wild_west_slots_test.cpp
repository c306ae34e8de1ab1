// What the Jungle, Sea, Space and Wild West size slots do with a right item: it is out of play at
// once, its picture reaches its place, and the controller hears of it after the slot's delay. The
// Sea slot tags the item "installed" only then.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "games/sort/sizes/game_sort_size_jungle_slot.h"
#include "games/sort/sizes/game_sort_size_sea_slot.h"
#include "games/sort/sizes/game_sort_size_wild_west_slot.h"
#include "games/sort/sizes/game_sort_sizes_space_slot.h"
#include "games/sort/slot_fixture.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::SlotTest;

struct SlotCase {
  const char* name;
  std::function<BaseSlot&(SlotTest&)> add;
  double reportSeconds;  // when the controller hears of the item
  bool taggedAtOnce;     // "installed" as soon as the slot takes it, or only with the report
};

template <class S>
SlotCase Case(const char* name, double reportSeconds, bool taggedAtOnce) {
  return {name, [](SlotTest& test) -> BaseSlot& { return test.AddSlot<S>(); }, reportSeconds, taggedAtOnce};
}

class SizeSlotTest : public SlotTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SizeSlotTest, TakesTheItemOutOfPlayCarriesItsPictureInAndReportsItAfterItsDelay) {
  BaseSlot& sizeSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = Item("Hat");
  qe::GameObject& picture = PictureOf(item);
  const double start = Now();
  sizeSlot.InstallItem(item);
  EXPECT_EQ(item.CompareTag(ItemTags::kInstalled), GetParam().taggedAtOnce);
  engine.RunFrame();
  EXPECT_EQ(item.GetComponent<qe::BoxCollider2D>(), nullptr);
  RunUntil(start, GetParam().reportSeconds - 0.02);
  EXPECT_TRUE(controller.installed.empty());
  EXPECT_EQ(item.CompareTag(ItemTags::kInstalled), GetParam().taggedAtOnce);
  RunUntil(start, GetParam().reportSeconds + 0.02);
  ASSERT_EQ(controller.installed.size(), 1u);
  EXPECT_EQ(controller.installed[0].first, "Hat");
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));
  const qe::Vec3 placed = picture.GetTransform().Position();
  const qe::Vec3 target = slot.GetTransform().Find("place-Hat")->Find("item-1")->Position();
  EXPECT_NEAR(placed.x, target.x, 1e-3);
  EXPECT_NEAR(placed.y, target.y, 1e-3);
}

TEST_P(SizeSlotTest, AnItemWithoutACounterpartIsReportedAtOnceWithALogLine) {
  qe::LogCapture log;
  BaseSlot& sizeSlot = GetParam().add(*this);
  engine.RunFrame();
  qe::GameObject& item = Item("Hat");
  item.GetComponent<BaseDragableObject>()->objectOnScene = nullptr;
  sizeSlot.InstallItem(item);
  engine.RunFrames(2);
  EXPECT_EQ(controller.installed.size(), 1u);
  EXPECT_TRUE(item.CompareTag(ItemTags::kInstalled));
  EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Slots, SizeSlotTest,
                         ::testing::Values(Case<GameSortSizeJungleSlot>("Jungle", 0.3, true),
                                           Case<GameSortSizeSeaSlot>("Sea", 0.3, false),
                                           Case<GameSortSizesSpaceSlot>("Space", 0.3, true),
                                           Case<GameSortSizeWildWestSlot>("WildWest", 0.8, true)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
