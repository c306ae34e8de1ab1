#include <vector>

#include "engine/scene/scene.h"
#include "framework/base_dragable_object.h"
#include "framework/base_game_controller.h"
#include "framework/base_slot.h"

namespace QuilloryApp {

// Items and slots that leave `gameController` out of their documents report to this controller, and
// items that leave `allSlots` out take every slot of the scene in hierarchy order. It happens on
// Awake, before any item's Start lists its wrong slots.
void BaseGameController::Awake() {
  std::vector<qe::Weak<qe::GameObject>> slots;
  for (qe::GameObject* object : GetGameObject().GetScene().AllObjects())
    if (auto* slot = object->GetComponent<BaseSlot>()) {
      slots.emplace_back(object);
      if (!slot->gameController) slot->gameController = this;
    }
  for (const Round& round : itemsForRounds)
    for (const auto& item : round.items) {
      qe::GameObject* object = item.Get();
      auto* dragable = object ? object->GetComponent<BaseDragableObject>() : nullptr;
      if (!dragable) continue;
      if (!dragable->gameController) dragable->gameController = this;
      if (dragable->allSlots.empty()) dragable->allSlots = slots;
    }
}

}  // namespace QuilloryApp
