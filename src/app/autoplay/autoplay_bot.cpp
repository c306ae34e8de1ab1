#include "app/autoplay/autoplay_bot.h"

#include <cmath>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "framework/base_dragable_object.h"
#include "framework/drag_and_drop_game.h"
#include "framework/item_tags.h"
#include "framework/reward/end_popup_prefab.h"
#include "framework/shelf/base_shelf.h"

namespace quillory {

namespace {

constexpr int kMoveFrames = 24;   // about 0.4 s: a child's drag, not a jump
constexpr int kHoldFrames = 18;   // the item follows the finger with a lag of 0.2 s
constexpr int kSettleFrames = 6;  // frames an item must stand still before it is taken
constexpr float kStillDistance = 1e-4f;

}  // namespace

void AutoplayBot::Step() {
  if (auto* coloring = engine_.FindObjectOfType<QuilloryApp::ColoringGame::GameColoring>()) {
    coloring_.Step(*coloring);
    return;
  }
  if (!finger_.Playing()) {
    qe::GameObject* item = FindFreeItem();
    if (!item || !HasSettled(*item)) return;
    const auto* dragable = item->GetComponent<QuilloryApp::BaseDragableObject>();
    const qe::Camera& camera = qe::Camera::Main(engine_);
    finger_.Play(DragTouches(camera.WorldToScreenPoint(item->GetTransform().Position()),
                             camera.WorldToScreenPoint(dragable->rightSlot.Get()->GetTransform().Position()),
                             kMoveFrames, kHoldFrames));
    watched_ = nullptr;
  }
  finger_.Step(engine_.System<qe::InputSystem>());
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
  const bool still =
      watched_.Get() == &item && std::abs(moved.x) < kStillDistance && std::abs(moved.y) < kStillDistance;
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  watched_ = &item;
  lastPosition_ = position;
  return stillFrames_ >= kSettleFrames;
}

}  // namespace quillory
