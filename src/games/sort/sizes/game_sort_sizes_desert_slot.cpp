#include "games/sort/sizes/game_sort_sizes_desert_slot.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortSizes {

namespace {

constexpr float kSlideSeconds = 0.3f;

qe::GameObject* Child(const qe::GameObject& object, const std::string& name) {
  qe::Transform* child = object.GetTransform().Find(name);
  return child ? &child->GetGameObject() : nullptr;
}

// Shows the picture's shadow (only the shadow itself). It is also laid on the layer its picture lands
// on, just below it: the drag lifted both onto the drag layer, and the landing brings back only the
// picture, so the shadow would otherwise stay drawn over everything.
void ShowShadow(const qe::GameObject& picture, const qe::GameObject& target) {
  qe::GameObject* shadow = Child(picture, "shadow");
  auto* renderer = shadow ? shadow->GetComponent<qe::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  renderer->color.a = 1;
  if (const auto* place = target.GetComponent<qe::SpriteRenderer>())
    renderer->SetLayerName(std::string(place->LayerName()));
  if (const auto* drawn = picture.GetComponent<qe::SpriteRenderer>())
    renderer->SetOrderInLayer(drawn->OrderInLayer() - 1);
}

}  // namespace

void GameSortSizesDesertSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = ReceiveTaggedLater(item);
  if (!delivery) return;
  PlaySlotSound(delivery->item.soundRight);
  const qe::GameObject& counterpart = *delivery->item.objectOnScene.Get();  // Receive found it
  BaseGameController* controller = gameController.Get();
  for (int n = 1; n <= kMostPictures; ++n) {
    const std::string name = "item-" + std::to_string(n);
    qe::GameObject* picture = Child(item, name);
    qe::GameObject* target = Child(counterpart, name);
    if (!picture || !target) continue;  // a picture without a place to go stays where it is
    if (controller) controller->InsertItemAnimation(*picture, *target, kSlideSeconds, {});
    ShowShadow(*picture, *target);
  }
  ReportInstalledAfter(item, kSlideSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
