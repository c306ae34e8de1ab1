// The session: which pack and level the child is playing. One process-wide instance, created on first
// use with Space and SortColors and kept until the process ends; nothing of it is saved.
#pragma once

#include <string>

#include "session/level.h"
#include "session/pack.h"

namespace QuilloryHelpers {

class GameManager {
 public:
  // The single instance, created with the defaults on the first call.
  static GameManager& GetInstance();

  // The operations below act on the instance (and create it when it does not exist yet).
  static Pack GetCurrentPack();
  static void SetCurrentPack(Pack pack);
  static Level GetCurrentLevel();
  static void SetCurrentLevel(Level level);
  // The lower-case form of the current pack ("wild-west").
  static std::string GetCurrentPackString();
  // The scene of the current level and pack (see GetSceneName).
  static std::string GetCurrentSceneName();

  // The scene that plays `level` in `pack`: "GameColoring", "GameMemory" and "GamePuzzles" whatever the
  // pack; a sorting level's prefix ("GameSortColors") joined with the pack's scene part
  // ("GameSortColorsWildWest"), or the empty text for a pack without one; the empty text for None.
  static std::string GetSceneName(Level level, Pack pack);

  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

 private:
  GameManager() = default;

  Pack _currentPack = Pack::Space;
  Level _currentLevel = Level::SortColors;
};

}  // namespace QuilloryHelpers
