/*
 * Turns pointer events into the pick-up, drag and release of one item at a time, held in
 * currentItem. The item's tag carries its state: free items can be picked up, a held one is tagged
 * as dragging, and a wrong or missed drop makes it free again. A right answer, while moving or on
 * release, passes the item to its slot through InstallItem. The slot later reports back through
 * ItemInstalled, which decides whether the round is over.
 */
#include "framework/drag_and_drop_game.h"

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "framework/base_dragable_object.h"
#include "framework/base_slot.h"
#include "framework/item_tags.h"
#include "framework/shelf/base_shelf.h"

namespace QuilloryApp {

namespace {

BaseDragableObject* DragableOf(const qe::Weak<qe::GameObject>& item) {
  qe::GameObject* object = item.Get();
  return object ? object->GetComponent<BaseDragableObject>() : nullptr;
}

}  // namespace

void DragAndDropGame::Start() {
  GetEngine().System<qe::InputSystem>().ListenToPointer(*this, [this](const qe::PointerEventData& eventData) {
    switch (eventData.type) {
      case qe::PointerEventType::Down:
        OnPointerDown(eventData);
        break;
      case qe::PointerEventType::Drag:
        OnDrag(eventData);
        break;
      case qe::PointerEventType::Up:
        OnPointerUp(eventData);
        break;
      case qe::PointerEventType::Move:
      case qe::PointerEventType::Click:
        break;
    }
  });
  BaseGameController::Start();
}

void DragAndDropGame::OnPointerDown(const qe::PointerEventData& eventData) {
  qe::GameObject* hit = eventData.hitObject.Get();
  // Items being dragged or already installed fail the tag check, so a press on them does nothing.
  if (!hit || !hit->CompareTag(ItemTags::kFree)) return;
  auto* dragable = hit->GetComponent<BaseDragableObject>();
  if (!dragable) return;
  currentItem = hit;
  hit->SetTag(ItemTags::kDragging);
  dragable->StartDrag(eventData.worldPosition);
  StopGameHint();
}

void DragAndDropGame::OnDrag(const qe::PointerEventData& eventData) {
  BaseDragableObject* dragable = DragableOf(currentItem);
  if (!dragable) return;
  dragable->Drag(eventData.worldPosition);
  // The item snaps in without waiting for the release. InstallItem clears currentItem, so the
  // remaining drag and up events of this press find nothing to act on.
  if (dragable->CheckOnMove() == CheckResult::Rigth) InstallItem(dragable->GetGameObject());
}

void DragAndDropGame::OnPointerUp(const qe::PointerEventData& /*eventData*/) {
  BaseDragableObject* dragable = DragableOf(currentItem);
  if (!dragable) return;
  qe::GameObject& item = dragable->GetGameObject();
  switch (dragable->CheckOnRelease()) {
    case CheckResult::Wrong:
      item.SetTag(ItemTags::kFree);
      // The return waits for the wrong-drop animation to end. The game is held weakly because it
      // may be gone by then.
      dragable->WrongAnimation().OnComplete([self = qe::Weak<DragAndDropGame>(this)] {
        if (DragAndDropGame* game = self.Get()) game->ReturnItemsToShelf();
      });
      break;
    case CheckResult::None:
      item.SetTag(ItemTags::kFree);
      ReturnItemsToShelf();
      break;
    case CheckResult::Rigth:
      InstallItem(item);
      break;
  }
  currentItem = nullptr;
  StartGameHint(8, 8);
}

void DragAndDropGame::ReturnItemsToShelf() {
  if (Shelf::BaseShelf* itemShelf = GetShelf()) itemShelf->AlignCurrentItems(true, true, true);
}

// The item goes to its own rightSlot, whose InstallItem override does the placing and tagging.
// currentItem is cleared first so that pointer events no longer move an item that is being placed.
void DragAndDropGame::InstallItem(qe::GameObject& item) {
  currentItem = nullptr;
  const auto* dragable = item.GetComponent<BaseDragableObject>();
  qe::GameObject* slotObject = dragable ? dragable->rightSlot.Get() : nullptr;
  if (auto* slot = slotObject ? slotObject->GetComponent<BaseSlot>() : nullptr) slot->InstallItem(item);
}

void DragAndDropGame::ItemInstalled(qe::GameObject& /*item*/) {
  Shelf::BaseShelf* itemShelf = GetShelf();
  if (!itemShelf) return;
  // Entries whose object is gone are skipped, so they do not hold up the round. With three items,
  // the first two reports only realign the shelf and the third ends the round.
  bool allInstalled = true;
  for (const auto& entry : itemShelf->GetCurrentItems())
    if (const qe::GameObject* object = entry.Get(); object && !object->CompareTag(ItemTags::kInstalled))
      allInstalled = false;
  // Here roundStarted means that this round's end has already been handled. A late second report
  // then only realigns the shelf instead of calling FinishRound twice.
  if (!allInstalled || roundStarted) {
    itemShelf->AlignCurrentItems(true, false, true);
    return;
  }
  FinishRound();
  // StartNextRound resets the flag only after its delay, so this assignment does not overwrite the
  // reset.
  roundStarted = true;
}

void DragAndDropGame::ShowHint() {
  const Shelf::BaseShelf* itemShelf = GetShelf();
  if (!itemShelf) return;
  for (const auto& entry : itemShelf->GetCurrentItems()) {
    const qe::GameObject* object = entry.Get();
    if (!object || object->CompareTag(ItemTags::kInstalled)) continue;
    const auto* dragable = object->GetComponent<BaseDragableObject>();
    const qe::GameObject* placeholder = dragable ? dragable->objectOnScene.Get() : nullptr;
    if (placeholder) HintDrag(object->GetTransform().Position(), placeholder->GetTransform().Position());
    // Only the first item not yet installed is considered, even when it has no placeholder, as
    // there is a single finger to show.
    return;
  }
}

}  // namespace QuilloryApp
