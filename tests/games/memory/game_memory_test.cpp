// Taps on the covered grid: an empty cell only sounds and bursts, a hidden item pops up and flies into
// the next free slot; the last arrival brings the fanfare and, once, the popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/particles/particle_burst.h"
#include "memory_fixture.h"

namespace QuilloryApp::MemoryGame::testing {
namespace {

constexpr double kFrame = 0.01;

TEST_F(MemoryTest, AnEmptyCellOnlySoundsAndBurstsAndOpensOnce) {
  Open();
  WaitForCovers();
  GameMemoryItemPrefab& empty = *Cells(false).front();
  Tap(empty);
  EXPECT_FALSE(empty.cover.Get()->ActiveSelf());
  EXPECT_EQ(Plays("game-memory-tap-space"), 1);
  const qe::ParticleBurst& burst = *game->particle.Get();
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_EQ(burst.GetTransform().Position().Xy(), empty.GetTransform().Position().Xy());
  EXPECT_EQ(burst.sprite->name, "game-memory-space-particle");
  Tap(empty);
  Frames(60);
  EXPECT_EQ(Plays("game-memory-tap-space"), 1);
  EXPECT_EQ(Plays("scene-item-find"), 0);
  EXPECT_EQ(Slot(0).insertedItem.Get(), nullptr);
}

TEST_F(MemoryTest, FoundItemsPopUpAndFlyIntoTheNextFreeSlot) {
  Open();
  WaitForCovers();
  const auto hidden = Cells(true);
  for (std::size_t n = 0; n < 2; ++n) {
    GameMemoryItemPrefab& cell = *hidden[n];
    qe::GameObject& item = *cell.item.Get();
    const double tapped = Now() + kFrame;  // the frame that takes the press
    Tap(cell);
    EXPECT_FALSE(cell.isFilled);
    // The pop-up (0.3 s, out-back) first, then 0.5 s into the slot.
    const double taken = TimeWhen([&] { return Slot(n).insertedItem.Get() == &item; }, 2);
    EXPECT_NEAR(taken - tapped, 0.3, 2 * kFrame) << n;
    EXPECT_EQ(Plays("game-memory-item-find"), static_cast<int>(n) + 1);
    EXPECT_EQ(item.GetTransform().Parent(), &Slot(n).GetTransform());
    EXPECT_EQ(item.GetComponent<qe::SpriteRenderer>()->sortingOrder, 100);
    const double arrived = TimeWhen([&] { return Plays("game-memory-insert") == static_cast<int>(n) + 1; }, 2);
    EXPECT_NEAR(arrived - taken, 0.5, 2 * kFrame) << n;
    Frames(15);
    EXPECT_NEAR(item.GetTransform().LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(item.GetTransform().LocalPosition().y, 0, 1e-4);
    EXPECT_NEAR(item.GetTransform().LocalScale().x, 1, 1e-4);
  }
  EXPECT_EQ(Slot(2).insertedItem.Get(), nullptr);
}

TEST_F(MemoryTest, TheLastArrivalBringsTheFanfareAndOnePopup) {
  Open();
  WaitForCovers();
  for (GameMemoryItemPrefab* cell : Cells(true)) Tap(*cell);  // two frames apart: the items arrive close together
  const double last = TimeWhen([&] { return Plays("game-memory-insert") == 10; }, 3);
  EXPECT_TRUE(game->inGameCompleted);
  EXPECT_NEAR(TimeWhen([&] { return Plays("fanfare") == 1; }, 3) - last, 0.3, 2 * kFrame);
  EXPECT_NEAR(TimeWhen([&] { return Popups() > 0; }, 3) - last, 1.5, 2 * kFrame);
  Frames(300);
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(Plays("fanfare"), 1);
}

TEST_F(MemoryTest, TheHintPointsAtACoveredCellAndStopsWhenTheGameIsDone) {
  Open();
  WaitForCovers();
  for (GameMemoryItemPrefab* cell : Cells(false)) Tap(*cell);  // the hint must not lead to what is left
  const double tapped = Now();
  RunUntil(tapped, 8.4);  // the finger is down 0.3 s into the hint
  const qe::Vec3 finger = game->hintSprite.Get()->GetTransform().Position();
  EXPECT_TRUE(std::ranges::any_of(Cells(true), [&](const GameMemoryItemPrefab* cell) {
    return cell->GetTransform().Position().Xy() == finger.Xy();
  }));
  for (GameMemoryItemPrefab* cell : Cells(true)) Tap(*cell);
  TimeWhen([&] { return game->inGameCompleted; }, 3);
  const qe::Vec3 parked = game->hintSprite.Get()->GetTransform().Position();
  RunUntil(Now(), 9);
  EXPECT_EQ(game->hintSprite.Get()->GetTransform().Position().Xy(), parked.Xy());
}

}  // namespace
}  // namespace QuilloryApp::MemoryGame::testing
