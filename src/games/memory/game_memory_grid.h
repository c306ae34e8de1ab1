// The grid of 9 columns by 5 rows of cells, laid out row by row from `itemPrefab` across the middle of
// the screen, its top row at 70 % of the screen height, with a gap of 1 % of the shorter screen side.
// Ten cells drawn at random hide an item: they show it one after another, the k-th 0.5 + 0.1·k s after
// the start, with `soundItemAppear`. After 3 s every cell is covered in a diagonal wave, the cell in
// row i and column j (i + j) · 0.05 s after the wave starts, with the pack's covers clip.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp::MemoryGame {

class GameMemory;
class GameMemoryItemPrefab;

class GameMemoryGrid : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameMemoryGrid"};
  static void Describe(qe::Fields<GameMemoryGrid>& fields) {
    fields.Field("itemPrefab", &GameMemoryGrid::itemPrefab)
        .Field("soundItemAppear", &GameMemoryGrid::soundItemAppear)
        .Field("coverSounds", &GameMemoryGrid::coverSounds);
  }

  static constexpr int columns = 9;  // NOLINT(readability-identifier-naming): the game's own names
  static constexpr int rows = 5;     // NOLINT(readability-identifier-naming)
  static constexpr int kHiddenItems = 10;
  static constexpr float kGap = 0.01f;       // of the shorter screen side
  static constexpr float kTopRow = 0.7f;     // of the screen height, from the bottom
  static constexpr float kFirstItem = 0.5f;  // seconds
  static constexpr float kNextItem = 0.1f;   // seconds
  static constexpr float kCoversAfter = 3;   // seconds
  static constexpr float kWaveStep = 0.05f;  // seconds per row and per column

  qe::PrefabRef itemPrefab;
  qe::AudioClipRef soundItemAppear;
  std::vector<qe::Weak<GameMemoryItemPrefab>> items;  // the cells, row by row: cell 9i + j
  std::vector<qe::AudioClipRef> coverSounds;

  // Lays out the cells for `controller`, hides the items and starts the covers' wave.
  void InitGrid(GameMemory& controller);
  // A cell drawn at random, or null without cells.
  GameMemoryItemPrefab* GetRandomItem() const;
  // How many items the grid hid.
  int HiddenItems() const { return hiddenItems_; }
  // The size of one cell: the picture of a cell fresh from `itemPrefab` (zero without one).
  qe::Vec2 CellSize();

  qe::Routine playAppearSound(float delay);  // NOLINT(readability-identifier-naming)
  qe::Routine ShowCover();

 private:
  void HideItems();

  int hiddenItems_ = 0;
};

}  // namespace QuilloryApp::MemoryGame
