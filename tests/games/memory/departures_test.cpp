// Where the game is safer than taking the first free slot as the sign of the end, and than trusting
// the pack's clip to be listed: it completes when every hidden item has been found and has come to
// rest, however many slots the row has, and it keeps the scene's own find clip when the pack's is
// missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_fixture.h"

namespace QuilloryApp::MemoryGame::testing {
namespace {

using QuilloryHelpers::Pack;

struct SlotRow {
  int slots;
  int inserted;  // items that fly into a slot; the others stay in their cell
};

class SlotRowTest : public MemoryTest, public ::testing::WithParamInterface<SlotRow> {};

TEST_P(SlotRowTest, TheGameCompletesWhenTheLastItemIsFoundAndNotBefore) {
  Open(Pack::Space, {.slots = GetParam().slots});
  WaitForCovers();
  const auto hidden = Cells(true);
  for (std::size_t n = 0; n + 1 < hidden.size(); ++n) Tap(*hidden[n]);
  Frames(150);
  EXPECT_FALSE(game->inGameCompleted) << "with one item still hidden";
  Tap(*hidden.back());
  TimeWhen([&] { return Popups() > 0; }, 4);
  EXPECT_TRUE(game->inGameCompleted);
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(Plays("game-memory-insert"), GetParam().inserted);
  EXPECT_EQ(Plays("scene-item-find"), 0);
  EXPECT_EQ(Plays("game-memory-item-find"), 10);
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotRowTest,
                         ::testing::Values(SlotRow{10, 10}, SlotRow{12, 10}, SlotRow{8, 8}, SlotRow{0, 0}),
                         [](const auto& info) { return std::to_string(info.param.slots) + "Slots"; });

struct FindClip {
  Pack pack;
  std::vector<std::string> listed;
  std::string played;
};

class FindClipTest : public MemoryTest, public ::testing::WithParamInterface<FindClip> {};

TEST_P(FindClipTest, ThePacksFindClipOrTheScenesOwn) {
  Open(GetParam().pack, {.itemFindClips = GetParam().listed});
  ASSERT_NE(game->soundItemFind, nullptr);
  EXPECT_EQ(game->soundItemFind->Name(), GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(Packs, FindClipTest,
                         ::testing::Values(FindClip{Pack::City,
                                                    {"game-memory-item-find", "game-memory-item-find-city"},
                                                    "game-memory-item-find-city"},
                                           FindClip{
                                               Pack::Sea, {"game-memory-item-find-sea"}, "game-memory-item-find-sea"},
                                           FindClip{Pack::Arctic, {"game-memory-item-find-sea"}, "scene-item-find"},
                                           FindClip{Pack::Sea, {"game-memory-item-find"}, "scene-item-find"},
                                           FindClip{Pack::WildWest, {}, "scene-item-find"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace QuilloryApp::MemoryGame::testing
