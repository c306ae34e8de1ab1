/*
 * Finds the child that a slot moves, or settles the item at once when it has none.
 */
#include "games/sort/item_picture.h"

#include "engine/core/log.h"
#include "framework/base_game_controller.h"
#include "framework/item_tags.h"

namespace QuilloryApp {

qe::GameObject* PictureOrReport(BaseSlot& slot, qe::GameObject& item) {
  if (qe::Transform* picture = item.GetTransform().Find("item-1")) return &picture->GetGameObject();
  qe::Log(slot.GetGameObject().Name() + ": item " + item.Name() + " has no \"item-1\" picture");
  // Tagged before the report, because a controller such as `RefillingShelfGame` looks for items
  // without this tag to decide whether the round goes on.
  item.SetTag(ItemTags::kInstalled);
  if (BaseGameController* controller = slot.gameController.Get()) controller->ItemInstalled(item);
  return nullptr;
}

}  // namespace QuilloryApp
