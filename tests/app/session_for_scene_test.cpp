/*
 * Checks that a scene name made of a game and a biome sets the session's pack and level together,
 * and that other names leave both alone. The session is static state in GameManager, so a guard is
 * made before the first choice.
 */
#include "app/session_for_scene.h"

#include <gtest/gtest.h>

#include "session/game_manager.h"
#include "session/session_guard.h"

namespace quillory {
namespace {

using QuilloryHelpers::GameManager;
using QuilloryHelpers::Level;
using QuilloryHelpers::Pack;

TEST(SessionForSceneTest, ABiomeGameSceneChoosesItsPackAndLevelAndOtherScenesLeaveTheSession) {
  QuilloryHelpers::testing::SessionGuard session;
  ChooseSessionFor("GameSortColorsWildWest");
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::WildWest);
  EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortColors);
  ChooseSessionFor("GameSortSizesDesert");
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Desert);
  EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortSizes);
  // Desert and SortSizes have to survive each name. "GameSortColorsMars" holds a known game but no
  // known biome, and changes neither.
  for (const char* other : {"Demo", "GameColoring", "GameSortColors", "GameSortColorsMars"}) {
    ChooseSessionFor(other);
    EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Desert) << other;
    EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortSizes) << other;
  }
}

}  // namespace
}  // namespace quillory
