/*
 * Lays out the cells, hides items in some of them and times the opening, in which the items appear
 * and are then covered. InitGrid measures a cell, creates the grid under this object's transform,
 * and only then calls HideItems, which draws from the freshly filled `items`. ShowCover runs as a
 * routine over the same list after its wait. The list holds weak references, so code that runs
 * later has to check each cell again.
 */
#include "games/memory/game_memory_grid.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "framework/game_sounds.h"
#include "games/memory/game_memory.h"
#include "games/memory/game_memory_item_prefab.h"
#include "games/memory/memory_names.h"
#include "session/game_manager.h"
#include "utils/game_object_extension.h"
#include "utils/list_extension.h"
#include "utils/screen_utils.h"
#include "utils/sound_effect.h"
#include "utils/sprite_renderer_extension.h"

namespace QuilloryApp::MemoryGame {

using StageUtils::ScreenUtils;
using StageUtils::CustomGameObjectExtension::GameObjectExtension;
using StageUtils::CustomListExtension::ListExtension;
using StageUtils::CustomSpriteRendererExtension::SpriteRendererExtension;
using StageUtils::SoundManager::Audio::SoundEffect;

qe::Vec2 GameMemoryGrid::CellSize() {
  // Measured on a fresh cell, before its Start shrinks anything, and gone before it would start.
  qe::GameObject* cell = qe::Instantiate(itemPrefab, &GetTransform());
  if (!cell) return {};
  const auto* renderer = cell->GetComponent<qe::SpriteRenderer>();
  const qe::Vec2 size = renderer ? SpriteRendererExtension::GetSize(*renderer) : qe::Vec2{};
  qe::Destroy(cell);
  return size;
}

void GameMemoryGrid::InitGrid(GameMemory& controller) {
  const qe::Vec2 cell = CellSize();
  const float gap = ScreenUtils::ConstantValue(kGap);
  const float width = ScreenUtils::ScreenWidth(1);
  // The row is centred by taking half its width from the middle of the screen, and half a cell is
  // added because the position is that of a cell's centre. With a width of 20, cells of 1 and a
  // gap of 0.1 the row is 9.8 wide, so `left` is 10 - 4.9 + 0.5 = 5.6.
  const float left = width / 2 - (columns * cell.x + (columns - 1) * gap) / 2 + cell.x / 2;
  const float top = ScreenUtils::ScreenHeight(kTopRow);
  items.clear();
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      qe::GameObject* made = qe::Instantiate(itemPrefab, &GetTransform());
      auto* prefab = made ? made->GetComponent<GameMemoryItemPrefab>() : nullptr;
      // Nothing is stored for a cell without the component, so HideItems can use whatever entry it
      // draws without a null check.
      if (!prefab) continue;
      GameObjectExtension::SetToWorldPosition(*made, left + j * (cell.x + gap), top - i * (cell.y + gap));
      prefab->SetGameController(controller);
      items.emplace_back(prefab);
    }
  HideItems();
  qe::StartRoutine(*this, ShowCover());
}

void GameMemoryGrid::HideItems() {
  // Shuffling the indices and taking them from the front gives distinct cells, which separate
  // random draws would not. The minimum keeps the loop inside the list when there are fewer cells
  // than items to hide.
  std::vector<int> indices(items.size());
  std::iota(indices.begin(), indices.end(), 0);
  ListExtension::Shuffle(indices);
  hiddenItems_ = std::min(kHiddenItems, static_cast<int>(indices.size()));
  for (int k = 0; k < hiddenItems_; ++k) {
    GameMemoryItemPrefab* cell = items[static_cast<std::size_t>(indices[static_cast<std::size_t>(k)])].Get();
    // The tween and the sound get the same delay so that they coincide. The tenth item starts at
    // 0.5 + 0.9 = 1.4 s, well before the covers come at 3 s.
    const float delay = kFirstItem + kNextItem * static_cast<float>(k);
    cell->SetFilled(true);
    cell->ShowItem(delay);
    qe::StartRoutine(*this, playAppearSound(delay));
  }
}

GameMemoryItemPrefab* GameMemoryGrid::GetRandomItem() const {
  if (items.empty()) return nullptr;
  // The upper bound is exclusive, so the last index drawn is size - 1. Filled and empty cells are
  // equally likely.
  return items[static_cast<std::size_t>(qe::Random::Range(0, static_cast<int>(items.size())))].Get();
}

qe::Routine GameMemoryGrid::playAppearSound(float delay) {
  co_await qe::Seconds(delay);
  SoundEffect::PlaySound(GameAudio(), soundItemAppear, 1);
}

qe::Routine GameMemoryGrid::ShowCover() {
  co_await qe::Seconds(kCoversAfter);
  SoundEffect::PlaySound(GameAudio(),
                         ClipAtPath(CoversAppearPath(QuilloryHelpers::GameManager::GetCurrentPack()), coverSounds), 1);
  for (std::size_t n = 0; n < items.size(); ++n)
    if (GameMemoryItemPrefab* cell = items[n].Get()) {
      // The division is done on integers before the cast, which gives the whole row number. Cell
      // 13 is row 1, column 4 and waits 0.25 s; the last one, 44, waits (4 + 8) · 0.05 = 0.6 s.
      const auto i = static_cast<float>(n / columns);
      const auto j = static_cast<float>(n % columns);
      cell->ShowCover((i + j) * kWaveStep);
    }
}

}  // namespace QuilloryApp::MemoryGame
