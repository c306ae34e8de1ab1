#include "app/session_for_scene.h"

#include <gtest/gtest.h>

#include "session/game_manager.h"

namespace quillory {
namespace {

using QuilloryHelpers::GameManager;
using QuilloryHelpers::Level;
using QuilloryHelpers::Pack;

TEST(SessionForSceneTest, ABiomeGameSceneChoosesItsPackAndLevelAndOtherScenesLeaveTheSession) {
  ChooseSessionFor("GameSortColorsWildWest");
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::WildWest);
  EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortColors);
  ChooseSessionFor("GameSortSizesDesert");
  EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Desert);
  EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortSizes);
  for (const char* other : {"Demo", "GameColoring", "GameSortColors", "GameSortColorsMars"}) {
    ChooseSessionFor(other);
    EXPECT_EQ(GameManager::GetCurrentPack(), Pack::Desert) << other;
    EXPECT_EQ(GameManager::GetCurrentLevel(), Level::SortSizes) << other;
  }
  GameManager::SetCurrentPack(Pack::Space);  // the process-wide session back as a fresh one has it
  GameManager::SetCurrentLevel(Level::SortColors);
}

}  // namespace
}  // namespace quillory
