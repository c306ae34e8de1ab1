/*
 * Plays a scene one frame at a time by turning the game's state into injected touches. Step hands
 * the frame to the colouring, memory or puzzles player when such a game exists. Otherwise it
 * carries on with the running drag or, between drags, judges the last release, picks a free item
 * and waits for it to settle. Once a failure is set, Step does nothing more. Items are remembered
 * through weak references, because one may be gone by the next frame.
 */
#include "app/autoplay/autoplay_bot.h"

#include <cmath>
#include <cstdio>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "framework/base_dragable_object.h"
#include "framework/drag_and_drop_game.h"
#include "framework/item_tags.h"
#include "framework/reward/end_popup_prefab.h"
#include "framework/shelf/base_shelf.h"
#include "games/sort/types/game_sort_types_item.h"

namespace quillory {

namespace {

constexpr int kMoveFrames = 24;   // about 0.4 s: a child's drag, not a jump
constexpr int kHoldFrames = 18;   // the item follows the finger with a lag of 0.2 s
constexpr int kSettleFrames = 6;  // frames an item must stand still before it is taken
constexpr float kStillDistance = 1e-4f;

// Where the item belongs: its home place in its group for a sort-by-type item, else its right slot.
qe::Vec3 Destination(const qe::GameObject& item) {
  // Without this component the item needs a BaseDragableObject with a live right slot, which
  // FindFreeItem checks before it picks one.
  if (const auto* typeItem = item.GetComponent<QuilloryApp::GameSortTypes::GameSortTypesItem>())
    return typeItem->positionOnScene;
  return item.GetComponent<QuilloryApp::BaseDragableObject>()->rightSlot.Get()->GetTransform().Position();
}

}  // namespace

void AutoplayBot::Step() {
  if (!failure_.empty()) return;
  if (auto* coloring = engine_.FindObjectOfType<QuilloryApp::ColoringGame::GameColoring>()) {
    coloring_.Step(*coloring);
    return;
  }
  if (auto* memory = engine_.FindObjectOfType<QuilloryApp::MemoryGame::GameMemory>()) {
    memory_.Step(*memory);
    return;
  }
  if (auto* puzzles = engine_.FindObjectOfType<QuilloryApp::PuzzlesGame::GamePuzzles>()) {
    puzzles_.Step(*puzzles);
    return;
  }
  if (!drag_ || !drag_->Playing()) {
    // Comes before the search, because starting the next drag may overwrite releasedAtHome_.
    CheckTakenOnRelease();
    if (!failure_.empty()) return;
    qe::GameObject* item = FindFreeItem();
    if (!item || !HasSettled(*item)) return;
    drag_.emplace(qe::Camera::Main(engine_).WorldToScreenPoint(item->GetTransform().Position()), kMoveFrames,
                  kHoldFrames);
    dragged_ = item;
    if (item->GetComponent<QuilloryApp::GameSortTypes::GameSortTypesItem>()) releasedAtHome_ = item;
    // The next item counts its still frames from zero, even if it is this one again.
    watched_ = nullptr;
  }
  StepDrag();
}

void AutoplayBot::StepDrag() {
  // When the item is gone, aim_ keeps its last value and the drag plays on to its release.
  if (const qe::GameObject* item = dragged_.Get())
    aim_ = qe::Camera::Main(engine_).WorldToScreenPoint(Destination(*item));
  InjectTouch(engine_.System<qe::InputSystem>(), drag_->Next(aim_));
}

void AutoplayBot::CheckTakenOnRelease() {
  const qe::GameObject* item = releasedAtHome_.Get();
  // Cleared first so that a release is judged once. An item that is gone or no longer tagged free
  // passes.
  releasedAtHome_ = nullptr;
  if (!item || !item->CompareTag(QuilloryApp::ItemTags::kFree)) return;
  const qe::Vec3 home = Destination(*item);
  char at[64];
  std::snprintf(at, sizeof at, "(%.2f, %.2f)", home.x, home.y);
  failure_ = "autoplay: " + item->Name() + " was let go at its home place " + at + " and not taken";
}

bool AutoplayBot::RewardShown() const { return engine_.FindObjectOfType<QuilloryApp::EndPopupPrefab>() != nullptr; }

qe::GameObject* AutoplayBot::FindFreeItem() const {
  const auto* game = engine_.FindObjectOfType<QuilloryApp::DragAndDropGame>();
  const QuilloryApp::Shelf::BaseShelf* shelf = game ? game->GetShelf() : nullptr;
  if (!shelf) return nullptr;
  for (const auto& entry : shelf->GetCurrentItems()) {
    qe::GameObject* item = entry.Get();
    if (!item || !item->ActiveInHierarchy() || !item->CompareTag(QuilloryApp::ItemTags::kFree)) continue;
    const auto* dragable = item->GetComponent<QuilloryApp::BaseDragableObject>();
    if (dragable && dragable->rightSlot.Get()) return item;
  }
  return nullptr;
}

bool AutoplayBot::HasSettled(qe::GameObject& item) {
  const qe::Vec3 position = item.GetTransform().Position();
  const qe::Vec3 moved = position - lastPosition_;
  // The first sight of an item gives 0 and each still frame after it adds 1, so with kSettleFrames
  // at 6 the seventh call in a row is the first to return true. Another item, or a move of
  // kStillDistance or more in x or y, starts again at 0.
  const bool still =
      watched_.Get() == &item && std::abs(moved.x) < kStillDistance && std::abs(moved.y) < kStillDistance;
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  watched_ = &item;
  lastPosition_ = position;
  return stillFrames_ >= kSettleFrames;
}

}  // namespace quillory
