/*
 * Lets each delivered creature slide in, idle once installed, and join in the outro. StartIdling
 * fills tempSkeletons, and PlayOutro later switches those creatures to "out".
 */
#include "games/sort/sizes/game_sort_size_sea_slot.h"

#include "engine/core/log.h"
#include "games/sort/slot_animations.h"

namespace QuilloryApp::GameSortSizes {

namespace {

constexpr float kSwimInSeconds = 0.3f;

}  // namespace

void GameSortSizeSeaSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = ReceiveTaggedLater(item);
  if (!delivery) return;
  SlideIn(*delivery, kSwimInSeconds, delivery->item.soundRight);
  ReportInstalledAfter(item, kSwimInSeconds,
                       [this, picture = qe::Weak<qe::GameObject>(&delivery->picture)](qe::GameObject& installed) {
                         // The picture is held weakly during the slide; if it is gone by now,
                         // StartIdling receives null.
                         StartIdling(picture.Get(), installed);
                       });
}

void GameSortSizeSeaSlot::StartIdling(qe::GameObject* picture, const qe::GameObject& item) {
  auto* creature = picture ? picture->GetComponent<qe::SkeletonAnimation>() : nullptr;
  // A creature without a skeleton is still installed, but it is not remembered and so takes no
  // part in the outro.
  if (!creature) {
    qe::Log(GetGameObject().Name() + ": the picture of " + item.Name() + " has no skeleton, it stays still");
    return;
  }
  SetLooping(creature, "idle");
  tempSkeletons.emplace_back(creature);
}

void GameSortSizeSeaSlot::PlayOutro() {
  for (const qe::Weak<qe::SkeletonAnimation>& creature : tempSkeletons) SetLooping(creature, "out");
}

}  // namespace QuilloryApp::GameSortSizes
