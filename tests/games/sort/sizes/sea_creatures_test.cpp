// The Sea size slot: each creature idles on its own skeleton once it has arrived, and at the end
// every creature of the slot plays "out". A picture without a skeleton is installed and left still.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/sort/sizes/game_sort_size_sea_slot.h"
#include "games/sort/slot_fixture.h"
#include "games/sort/test_skeletons.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::SkeletonWith;
using QuilloryApp::testing::SlotTest;

class SeaCreaturesTest : public SlotTest {
 protected:
  SeaCreaturesTest() { engine.RunFrame(); }

  // An item whose picture is drawn by a skeleton of its own.
  qe::GameObject& Creature(const std::string& name, qe::SkeletonAnimation*& skeleton) {
    qe::GameObject& item = Item(name, "fish");
    skeleton = PictureOf(item).AddComponent<qe::SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonWith({"idle", "out"}));
    return item;
  }

  GameSortSizeSeaSlot& floor = AddSlot<GameSortSizeSeaSlot>();
};

TEST_F(SeaCreaturesTest, ACreatureIdlesFromItsArrivalAndJoinsTheOutro) {
  qe::SkeletonAnimation* first = nullptr;
  qe::SkeletonAnimation* second = nullptr;
  qe::GameObject& fish = Creature("Fish", first);
  qe::GameObject& crab = Creature("Crab", second);
  const double start = Now();
  floor.InstallItem(fish);
  floor.InstallItem(crab);
  RunUntil(start, 0.28);
  EXPECT_EQ(Playing(*first, 1), "");
  EXPECT_TRUE(floor.tempSkeletons.empty());
  RunUntil(start, 0.32);
  EXPECT_EQ(Playing(*first, 1), "idle");
  EXPECT_TRUE(first->State().GetCurrent(1)->loop);
  ASSERT_EQ(floor.tempSkeletons.size(), 2u);
  EXPECT_EQ(floor.tempSkeletons[0].Get(), first);
  EXPECT_EQ(floor.tempSkeletons[1].Get(), second);

  floor.PlayOutro();
  EXPECT_EQ(Playing(*first, 1), "out");
  EXPECT_EQ(Playing(*second, 1), "out");
  EXPECT_TRUE(second->State().GetCurrent(1)->loop);
}

TEST_F(SeaCreaturesTest, APictureWithoutASkeletonIsInstalledAndSkippedByTheOutro) {
  qe::LogCapture log;
  qe::SkeletonAnimation* skeleton = nullptr;
  qe::GameObject& plain = Item("Pebble", "pebble");
  qe::GameObject& fish = Creature("Fish", skeleton);
  const double start = Now();
  floor.InstallItem(plain);
  floor.InstallItem(fish);
  RunUntil(start, 0.32);
  EXPECT_EQ(controller.installed.size(), 2u);
  EXPECT_TRUE(plain.CompareTag(ItemTags::kInstalled));
  ASSERT_EQ(floor.tempSkeletons.size(), 1u);
  EXPECT_TRUE(log.Contains("Pebble"));
  floor.PlayOutro();
  EXPECT_EQ(Playing(*skeleton, 1), "out");
}

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
