// The grid's course before the first tap: the cells laid out from the template's picture, ten items
// shown one after another, then the covers in a diagonal wave, each cell taking taps only when its
// cover is in, over the whole of its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "memory_fixture.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::MemoryGame::testing {
namespace {

using StageUtils::ScreenUtils;

constexpr float kCell = 1.1f;  // the shipped cell picture
constexpr double kFrame = 0.01;

TEST_F(MemoryTest, CellsAreLaidOutRowByRowFromTheTemplatesPicture) {
  Open();
  ASSERT_EQ(grid->items.size(), 45u);
  EXPECT_EQ(grid->CellSize().x, kCell);  // measured on a fresh cell, not one its Start has shrunk
  const float gap = ScreenUtils::ConstantValue(0.01f);
  const float left = -(9 * kCell + 8 * gap) / 2 + kCell / 2;
  const float top = ScreenUtils::ScreenHeight(0.7f) - ScreenUtils::ScreenHeight(0.5f);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 9; ++j) {
      const qe::Vec3 at = grid->items[static_cast<std::size_t>(9 * i + j)].Get()->GetTransform().Position();
      EXPECT_NEAR(at.x, left + j * (kCell + gap), 1e-4) << i << ", " << j;
      EXPECT_NEAR(at.y, top - i * (kCell + gap), 1e-4) << i << ", " << j;
    }
}

TEST_F(MemoryTest, TenItemsPopUpOneAfterAnotherAndTheOthersStayHidden) {
  Open();
  const auto filled = Cells(true);
  ASSERT_EQ(filled.size(), 10u);
  for (const GameMemoryItemPrefab* cell : Cells(false)) {
    EXPECT_EQ(cell->item.Get()->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(cell->item.Get()->GetComponent<qe::SpriteRenderer>()->color.a, 0);
  }
  // The moment each item starts to grow and each appear sound, frame by frame until 2 s.
  std::map<const GameMemoryItemPrefab*, double> grows;
  std::vector<double> sounds;
  while (Now() < start + 2) {
    Frames(1);
    for (const GameMemoryItemPrefab* cell : filled)
      if (!grows.contains(cell) && cell->item.Get()->GetTransform().LocalScale().x > 0) grows[cell] = Now() - start;
    while (static_cast<int>(sounds.size()) < Plays("game-memory-item-appear")) sounds.push_back(Now() - start);
  }
  std::vector<double> times;
  for (const auto& [cell, at] : grows) times.push_back(at);
  std::ranges::sort(times);
  ASSERT_EQ(times.size(), 10u);
  ASSERT_EQ(sounds.size(), 10u);
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(times[k], 0.5 + 0.1 * static_cast<double>(k), 2 * kFrame) << k;
    EXPECT_NEAR(sounds[k], 0.5 + 0.1 * static_cast<double>(k), 2 * kFrame) << k;
  }
  for (const GameMemoryItemPrefab* cell : filled) {
    EXPECT_NEAR(cell->item.Get()->GetTransform().LocalScale().x, 1, 1e-4);
    EXPECT_EQ(cell->item.Get()->GetComponent<qe::SpriteRenderer>()->color.a, 1);
  }
}

TEST_F(MemoryTest, CoversSweepInDiagonallyAfterThreeSecondsAndOnlyThenTakeTaps) {
  Open(QuilloryHelpers::Pack::Sea);
  std::map<std::size_t, double> covered;
  std::map<std::size_t, double> tappable;
  while (Now() < start + 3.8) {
    Frames(1);
    for (std::size_t n = 0; n < grid->items.size(); ++n) {
      const GameMemoryItemPrefab* cell = grid->items[n].Get();
      if (!covered.contains(n) && cell->cover.Get()->GetTransform().LocalScale().x > 0) covered[n] = Now() - start;
      if (!tappable.contains(n) && cell->IsTappable()) tappable[n] = Now() - start;
    }
  }
  EXPECT_EQ(Plays("game-memory-covers-appear-sea"), 1);
  EXPECT_EQ(Plays("game-memory-covers-appear"), 0);
  ASSERT_EQ(covered.size(), 45u);
  ASSERT_EQ(tappable.size(), 45u);
  for (std::size_t n = 0; n < 45; ++n) {
    const double wave = 3 + static_cast<double>(n / 9 + n % 9) * 0.05;
    EXPECT_NEAR(covered[n], wave, 2 * kFrame) << n;
    EXPECT_NEAR(tappable[n], wave + 0.2, 2 * kFrame) << n;
  }
  for (const GameMemoryItemPrefab* cell : Cells(true)) EXPECT_EQ(cell->item.Get()->GetTransform().LocalScale().x, 0);
}

TEST_F(MemoryTest, ACoverTappedBeforeItsColliderExistsDoesNothing) {
  Open();
  GameMemoryItemPrefab& last = *grid->items.back().Get();  // its wave comes 0.6 s after the first
  for (const double at : {1.0, 3.0 + 0.6 + 0.1}) {
    RunUntil(start, at);
    ASSERT_FALSE(last.IsTappable()) << at;
    Tap(last);
    EXPECT_TRUE(last.cover.Get()->ActiveSelf()) << at;
    EXPECT_EQ(Plays("game-memory-tap-space"), 0) << at;
  }
  WaitForCovers();
  Tap(last);
  EXPECT_FALSE(last.cover.Get()->ActiveSelf());
  EXPECT_EQ(Plays("game-memory-tap-space"), 1);
}

TEST_F(MemoryTest, ACellTakesTapsOverTheWholeOfItsPicture) {
  Open();
  WaitForCovers();
  GameMemoryItemPrefab& cell = *grid->items[10].Get();
  const auto* box = cell.GetGameObject().GetComponent<qe::BoxCollider2D>();
  EXPECT_NEAR(box->size.x, kCell, 1e-4);
  EXPECT_NEAR(box->size.y, kCell, 1e-4);
  Tap(cell, {kCell / 2 - 0.03f, -(kCell / 2 - 0.03f)});  // near its corner, far outside a 1 × 1 box's reach
  EXPECT_FALSE(cell.IsTappable());
  EXPECT_FALSE(cell.cover.Get()->ActiveSelf());
}

}  // namespace
}  // namespace QuilloryApp::MemoryGame::testing
