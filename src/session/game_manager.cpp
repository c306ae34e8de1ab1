/*
 * The current pack and level live in one shared instance, and scene names are worked out from
 * them. The static getters and setters go through `GetInstance`, while `GetSceneName` depends on
 * its arguments alone, so it can name a scene without changing the session.
 */
#include "session/game_manager.h"

#include "session/pack_helper.h"

namespace QuilloryHelpers {
namespace {

// The scene name's prefix of a sorting level; null for the levels that share one scene.
const char* SortingScenePrefix(Level level) {
  switch (level) {
    case Level::SortAmount:
      return "GameSortAmount";
    case Level::SortColors:
      return "GameSortColors";
    case Level::SortShapes:
      return "GameSortShapes";
    case Level::SortSizes:
      return "GameSortSizes";
    case Level::SortTypes:
      return "GameSortTypes";
    default:
      return nullptr;
  }
}

}  // namespace

GameManager& GameManager::GetInstance() {
  // A function-local static is built on first use, and C++ guarantees that happens once even with
  // several threads; later reads and writes of its fields have no lock.
  static GameManager _instance;
  return _instance;
}

Pack GameManager::GetCurrentPack() { return GetInstance()._currentPack; }

void GameManager::SetCurrentPack(Pack pack) { GetInstance()._currentPack = pack; }

Level GameManager::GetCurrentLevel() { return GetInstance()._currentLevel; }

void GameManager::SetCurrentLevel(Level level) { GetInstance()._currentLevel = level; }

std::string GameManager::GetCurrentPackString() { return PackHelper::ToString(GetCurrentPack()); }

std::string GameManager::GetCurrentSceneName() { return GetSceneName(GetCurrentLevel(), GetCurrentPack()); }

std::string GameManager::GetSceneName(Level level, Pack pack) {
  switch (level) {
    case Level::Coloring:
      return "GameColoring";
    case Level::Memory:
      return "GameMemory";
    case Level::Puzzles:
      return "GamePuzzles";
    default:
      break;
  }
  const char* prefix = SortingScenePrefix(level);
  const std::string part = PackHelper::ScenePart(pack);
  // This test must come before the join, because a null prefix can't be added to a string.
  // `SortColors` with `WildWest` gives "GameSortColorsWildWest"; `SortColors` with `Pack::None`
  // has an empty part and gives the empty text.
  if (!prefix || part.empty()) return {};
  return prefix + part;
}

}  // namespace QuilloryHelpers
