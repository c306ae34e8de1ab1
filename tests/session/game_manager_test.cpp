// The session: the current selection, the scene of every pack and level, and advancing after a game.
#include "session/game_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include "session/level_helper.h"
#include "session/pack_helper.h"
#include "session/session_guard.h"

namespace QuilloryHelpers {
namespace {

// The scenes of each pack, for the levels in enumeration order (Coloring … SortTypes).
struct PackScenes {
  Pack pack;
  std::array<const char*, 8> scenes;
};

// clang-format off
const PackScenes kScenes[] = {
    {Pack::Arctic, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountArctic", "GameSortColorsArctic", "GameSortShapesArctic", "GameSortSizesArctic", "GameSortTypesArctic"}},
    {Pack::Asia, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountAsia", "GameSortColorsAsia", "GameSortShapesAsia", "GameSortSizesAsia", "GameSortTypesAsia"}},
    {Pack::City, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountCity", "GameSortColorsCity", "GameSortShapesCity", "GameSortSizesCity", "GameSortTypesCity"}},
    {Pack::Desert, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountDesert", "GameSortColorsDesert", "GameSortShapesDesert", "GameSortSizesDesert", "GameSortTypesDesert"}},
    {Pack::Jungle, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountJungle", "GameSortColorsJungle", "GameSortShapesJungle", "GameSortSizesJungle", "GameSortTypesJungle"}},
    {Pack::Sea, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountSea", "GameSortColorsSea", "GameSortShapesSea", "GameSortSizesSea", "GameSortTypesSea"}},
    {Pack::Space, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountSpace", "GameSortColorsSpace", "GameSortShapesSpace", "GameSortSizesSpace", "GameSortTypesSpace"}},
    {Pack::WildWest, {"GameColoring", "GameMemory", "GamePuzzles", "GameSortAmountWildWest", "GameSortColorsWildWest", "GameSortShapesWildWest", "GameSortSizesWildWest", "GameSortTypesWildWest"}},
};
// clang-format on

class GameManagerTest : public ::testing::Test {
 protected:
  void Select(Pack pack, Level level) {
    GameManager::SetCurrentPack(pack);
    GameManager::SetCurrentLevel(level);
  }

 private:
  QuilloryHelpers::testing::SessionGuard session_;
};

// Run in a process of its own (the threadsafe style starts the test program again), so nothing else has
// touched the session yet.
TEST(GameManagerDeathTest, AFreshProcessStartsOnSortColorsInSpace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool defaults = GameManager::GetCurrentPack() == Pack::Space &&
                              GameManager::GetCurrentLevel() == Level::SortColors &&
                              GameManager::GetCurrentSceneName() == "GameSortColorsSpace";
        std::exit(defaults ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(GameManagerTest, TheInstanceIsOneAndKeepsTheSelection) {
  EXPECT_EQ(&GameManager::GetInstance(), &GameManager::GetInstance());
  Select(Pack::Desert, Level::Memory);
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Desert);
  EXPECT_EQ(GameManager::GetCurrentLevel(), Level::Memory);
}

TEST_F(GameManagerTest, EveryPackAndLevelHasItsScene) {
  std::set<std::string> distinct;
  for (const PackScenes& row : kScenes)
    for (int level = 0; level < 8; ++level) {
      Select(row.pack, static_cast<Level>(level));
      const std::string name = GameManager::GetCurrentSceneName();
      EXPECT_EQ(name, row.scenes[static_cast<std::size_t>(level)])
          << PackHelper::ToString(row.pack) << " / " << LevelHelper::ToString(static_cast<Level>(level));
      distinct.insert(name);
    }
  EXPECT_EQ(distinct.size(), 43u);
}

TEST_F(GameManagerTest, APackWithoutScenePartHasOnlyTheSharedScenes) {
  for (Pack pack : {Pack::None, static_cast<Pack>(8)}) {
    EXPECT_EQ(GameManager::GetSceneName(Level::Puzzles, pack), "GamePuzzles");
    EXPECT_EQ(GameManager::GetSceneName(Level::Coloring, pack), "GameColoring");
    EXPECT_EQ(GameManager::GetSceneName(Level::SortShapes, pack), "");
  }
}

TEST_F(GameManagerTest, LevelNoneHasNoSceneInAnyPack) {
  for (const PackScenes& row : kScenes) {
    EXPECT_EQ(GameManager::GetSceneName(Level::None, row.pack), "");
    EXPECT_EQ(GameManager::GetSceneName(static_cast<Level>(12), row.pack), "");
  }
}

TEST_F(GameManagerTest, ThePackStringIsTheCurrentPacksForm) {
  Select(Pack::WildWest, Level::SortSizes);
  EXPECT_EQ(GameManager::GetCurrentPackString(), "wild-west");
}

// What the reward popup does after a game: the next level in the same pack, or after the last level
// the next pack (and the main menu). Played through from the first game of the first pack, every game
// of every pack comes exactly once and the session is back at the start.
TEST_F(GameManagerTest, AdvancingVisitsEveryGameOnceAndWrapsToTheFirstPack) {
  Select(PackHelper::GetDefaultPack(), LevelHelper::GetDefaultLevel());
  std::set<std::string> played;
  int menuVisits = 0;
  for (int game = 0; game < 64; ++game) {
    played.insert(GameManager::GetCurrentPackString() + "/" + LevelHelper::ToString(GameManager::GetCurrentLevel()));
    const Level next = LevelHelper::GetNext(GameManager::GetCurrentLevel());
    if (next == Level::None) {
      GameManager::SetCurrentPack(PackHelper::GetNext(GameManager::GetCurrentPack()));
      GameManager::SetCurrentLevel(LevelHelper::GetDefaultLevel());  // the child picks a game there: the first
      ++menuVisits;
    } else {
      GameManager::SetCurrentLevel(next);
    }
  }
  EXPECT_EQ(played.size(), 64u);
  EXPECT_EQ(menuVisits, 8);
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Space);
  EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortColors);
}

}  // namespace
}  // namespace QuilloryHelpers
