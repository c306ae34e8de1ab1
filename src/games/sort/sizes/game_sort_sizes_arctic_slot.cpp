/*
 * Gathers the received pictures in `objectsToHide` and swaps them for the animal at the end. The
 * list can also hold objects named in the scene document, and these are hidden too.
 */
#include "games/sort/sizes/game_sort_sizes_arctic_slot.h"

#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/slot_animations.h"

namespace QuilloryApp::GameSortSizes {

namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void GameSortSizesArcticSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  SlideIn(*delivery, kSlideSeconds, delivery->item.soundRight);
  objectsToHide.emplace_back(&delivery->picture);
  ReportInstalledAfter(item, kSlideSeconds);
}

void GameSortSizesArcticSlot::PlayOutro() {
  // The references are weak, so a picture destroyed in the meantime is skipped.
  for (const auto& shown : objectsToHide)
    if (qe::GameObject* object = shown.Get()) object->SetActive(false);
  qe::GameObject* animal = skeleton.Get();
  if (!animal) return;
  animal->SetActive(true);
  // An object without a skeleton animation is still shown, just without movement.
  if (auto* animation = animal->GetComponent<qe::SkeletonAnimation>())
    animation->State().SetAnimation(kSlotTrack, IsBig() ? "out" : "out2", false);
}

}  // namespace QuilloryApp::GameSortSizes
