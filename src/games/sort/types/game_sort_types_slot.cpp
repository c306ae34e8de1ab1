/*
 * Brings a sorted item into its group and animates the group's members. `InstallItem` starts the
 * flight and the shrinking together, and the end of the shrinking calls `Installed`, which plays
 * the put animation, tags the item, reports it and lists it. `Start` and `PlayOutro` both walk
 * `items`, so the outro reaches the first members and those sorted in later. Entries whose object
 * is gone or has no `GameSortTypesItem` are passed over.
 */
#include "games/sort/types/game_sort_types_slot.h"

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_game_controller.h"
#include "framework/item_tags.h"
#include "games/sort/item_picture.h"
#include "games/sort/types/game_sort_types_item.h"
#include "session/sorting_layer_names.h"
#include "utils/game_object_extension.h"

namespace QuilloryApp::GameSortTypes {

namespace {

constexpr float kFlySeconds = 0.3f;
constexpr float kShrunkScale = 0.7f;
constexpr float kPopSeconds = 0.15f;

GameSortTypesItem* TypeItemOf(const qe::Weak<qe::GameObject>& object) {
  qe::GameObject* item = object.Get();
  return item ? item->GetComponent<GameSortTypesItem>() : nullptr;
}

}  // namespace

void GameSortTypesSlot::Start() {
  for (const auto& entry : items)
    if (GameSortTypesItem* item = TypeItemOf(entry)) item->IdleAnimation();
  // Only the press itself is passed on; other pointer events are dropped here.
  GetEngine().System<qe::InputSystem>().ListenToPointer(*this, [this](const qe::PointerEventData& eventData) {
    if (eventData.type == qe::PointerEventType::Down) OnPointerDown(eventData);
  });
}

void GameSortTypesSlot::OnPointerDown(const qe::PointerEventData& eventData) {
  const qe::GameObject* hit = eventData.hitObject.Get();
  // `Installed` sets this tag after the flight, so an item that is still on its way does not
  // answer a press.
  if (!hit || !hit->CompareTag(ItemTags::kInstalled)) return;
  if (auto* item = hit->GetComponent<GameSortTypesItem>()) item->TapAnimaiton();
}

void GameSortTypesSlot::InstallItem(qe::GameObject& item) {
  qe::GameObject* picture = PictureOrReport(*this, item);
  if (!picture) return;
  const auto* typeItem = item.GetComponent<GameSortTypesItem>();
  // Without a `GameSortTypesItem` the goal is the item's present position, so it settles where it
  // was released.
  const qe::Vec3 home = typeItem ? typeItem->positionOnScene : item.GetTransform().Position();
  item.GetTransform().SetParent(&GetTransform(), true);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.Move(item.GetTransform(), home, kFlySeconds).SetEase(qe::Ease::InSine);
  // The picture reaches 0.7 at 0.3 s, when the item is reported, and is back at 1 after another
  // 0.15 s, thus 0.45 s after the start. The callback holds slot, item and picture weakly and goes
  // on only if all three still exist.
  tweens.Scale(picture->GetTransform(), kShrunkScale, kFlySeconds)
      .SetEase(qe::Ease::InSine)
      .OnComplete([self = qe::Weak<GameSortTypesSlot>(this), installed = qe::Weak<qe::GameObject>(&item),
                   shown = qe::Weak<qe::GameObject>(picture)] {
        GameSortTypesSlot* slot = self.Get();
        qe::GameObject* object = installed.Get();
        qe::GameObject* flown = shown.Get();
        if (slot && object && flown) slot->Installed(*object, *flown);
      });
}

void GameSortTypesSlot::Installed(qe::GameObject& item, qe::GameObject& picture) {
  GetEngine().System<qe::TweenManager>().Scale(picture.GetTransform(), 1, kPopSeconds);
  if (auto* typeItem = item.GetComponent<GameSortTypesItem>()) typeItem->PutAnimation();
  // Tagged before the report, so the controller is handed an item that already counts as
  // installed.
  item.SetTag(ItemTags::kInstalled);
  // The whole picture, its shadow too, leaves the drag layer: a shadow left there would cover it.
  StageUtils::CustomGameObjectExtension::GameObjectExtension::SetSortingLayer(
      picture, QuilloryHelpers::SortingLayerNames::Default, true);
  if (BaseGameController* controller = gameController.Get()) controller->ItemInstalled(item);
  // The entry is weak: being listed does not keep the item alive.
  items.emplace_back(&item);
}

void GameSortTypesSlot::PlayOutro() {
  for (const auto& entry : items)
    if (GameSortTypesItem* item = TypeItemOf(entry)) item->FinalAnimation();
}

}  // namespace QuilloryApp::GameSortTypes
