#include "app/autoplay/memory_bot.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace quillory {

using QuilloryApp::MemoryGame::GameMemory;
using QuilloryApp::MemoryGame::GameMemoryItemPrefab;

namespace {

constexpr int kFramesBetweenTaps = 8;  // about 0.13 s: a quick child, not a machine gun

// Whether an item is still hidden under a cover.
bool ItemsLeft(const GameMemory& game) {
  const auto* grid = game.grid.Get();
  const auto* cells = grid ? grid->GetComponent<QuilloryApp::MemoryGame::GameMemoryGrid>() : nullptr;
  return cells &&
         std::ranges::any_of(cells->items, [](const auto& cell) { return cell.Get() && cell.Get()->isFilled; });
}

// The first covered cell that takes a tap, row by row, or null.
GameMemoryItemPrefab* NextCover(const GameMemory& game) {
  const auto* grid = game.grid.Get();
  const auto* cells = grid ? grid->GetComponent<QuilloryApp::MemoryGame::GameMemoryGrid>() : nullptr;
  if (!cells) return nullptr;
  for (const auto& entry : cells->items)
    if (GameMemoryItemPrefab* cell = entry.Get(); cell && cell->IsTappable()) return cell;
  return nullptr;
}

}  // namespace

void MemoryBot::Step(GameMemory& game) {
  if (pause_ > 0) --pause_;
  if (!finger_.Playing() && pause_ == 0 && ItemsLeft(game))
    if (const GameMemoryItemPrefab* cell = NextCover(game)) {
      finger_.Play(TapTouches(qe::Camera::Main(engine_).WorldToScreenPoint(cell->GetTransform().Position())));
      pause_ = kFramesBetweenTaps;
    }
  finger_.Step(engine_.System<qe::InputSystem>());
}

}  // namespace quillory
