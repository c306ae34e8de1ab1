/*
 * Puts a delivered item into a slot whose skeleton then draws it. `Receive` does the common steps,
 * the controller slides the picture to its target, and after the same 0.3 s the picture turns
 * transparent while the skeleton's own drawing appears. `Loaded` runs next, still before the item
 * is reported.
 */
#include "games/sort/skeleton_load_slot.h"

#include "games/sort/skeleton_loads.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp {

namespace {

constexpr float kPlaceSeconds = 0.3f;

}  // namespace

void SkeletonLoadSlot::SetSlot(std::string_view slotName, bool visible) {
  if (qe::SkeletonAnimation* drawn = skeleton.Get()) SetLoadVisible(*drawn, slotName, visible);
}

void SkeletonLoadSlot::HideAll(std::initializer_list<const char*> loads) {
  for (const char* load : loads) SetSlot(load, false);
}

void SkeletonLoadSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  if (BaseGameController* controller = gameController.Get())
    controller->InsertItemAnimation(delivery->picture, delivery->target, kPlaceSeconds, delivery->item.soundRight);
  // The wait equals the slide's duration, so the swap falls on the landing. The picture is held
  // weakly because it may be destroyed meanwhile.
  ReportInstalledAfter(item, kPlaceSeconds,
                       [this, picture = qe::Weak<qe::GameObject>(&delivery->picture),
                        identifier = delivery->item.identifier](qe::GameObject&) {
                         if (qe::GameObject* flown = picture.Get())
                           StageUtils::CustomGameObjectExtension::GameObjectExtension::SetOpacity(*flown, 0, true);
                         SetSlot(identifier, true);
                         Loaded(identifier);
                       });
}

}  // namespace QuilloryApp
