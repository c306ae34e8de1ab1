/*
 * The dish starts with its ingredients hidden, reveals one for each item it accepts and hides them
 * all again under the lid. What is visible is held only in the alphas of the back skeleton's
 * drawing slots, and every change goes through SetSlotAlpha. The hop, splash and reveal are
 * separate timers started together in InstallItem.
 */
#include "games/sort/sizes/game_sort_sizes_asia_slot.h"

#include <string>

#include "engine/routine/start_routine.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortSizes {

namespace {

constexpr int kIdleTrack = 3;
// A track apart from the idle one, so the splash does not replace the loop.
constexpr int kSplashTrack = 9;
constexpr float kHopSeconds = 0.6f;
constexpr float kHopHeight = 1.6f;
constexpr float kReportSeconds = 0.8f;
constexpr float kLidSoundSeconds = 0.5f;

void PlayOnce(const qe::Weak<qe::SkeletonAnimation>& skeleton, int track, std::string_view animation) {
  if (qe::SkeletonAnimation* target = skeleton.Get()) target->State().SetAnimation(track, animation, false);
}

}  // namespace

void GameSortSizesAsiaSlot::Start() {
  SetLooping(skeletonBack, "idle", kIdleTrack);
  SetLooping(skeletonFront, "idle", kIdleTrack);
  HideIngredients();
}

void GameSortSizesAsiaSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  // Built now and captured by value, because the callback needs it after this method has returned;
  // "chili" gives "s-chili".
  const std::string drawn = "s-" + delivery->item.identifier;
  if (BaseGameController* controller = gameController.Get())
    controller->JumpInItemAnimation(delivery->picture, delivery->target, kHopSeconds, kHopHeight,
                                    delivery->item.soundRight, true);
  RunLater(kHopSeconds, [this] {
    PlaySlotSound(waterSound);
    PlayOnce(skeletonBack, kSplashTrack, "drop");
  });
  // The drawn ingredient appears at 0.8 s, 0.2 s after the splash begins at 0.6 s.
  ReportInstalledAfter(item, kReportSeconds, [this, drawn](qe::GameObject&) { ShowSlot(drawn); });
}

void GameSortSizesAsiaSlot::OutroAnimation() {
  if (BaseGameController* controller = gameController.Get())
    qe::StartRoutine(*controller, controller->PlayFanfars(kFanfareDelay));
  PlayOutro();
}

void GameSortSizesAsiaSlot::PlayOutro() {
  PlayOnce(skeletonBack, kSlotTrack, "final");
  PlayOnce(skeletonFront, kSlotTrack, "final");
  // The ingredients stay visible for the first half second of "final" and vanish together with the
  // lid's sound.
  RunLater(kLidSoundSeconds, [this] {
    PlaySlotSound(coverSound);
    HideIngredients();
  });
}

void GameSortSizesAsiaSlot::ShowSlot(std::string_view slotName) { SetSlotAlpha(slotName, 1); }

void GameSortSizesAsiaSlot::HideSlot(std::string_view slotName) { SetSlotAlpha(slotName, 0); }

void GameSortSizesAsiaSlot::SetSlotAlpha(std::string_view slotName, float alpha) {
  qe::SkeletonAnimation* back = skeletonBack.Get();
  if (!back) return;
  if (qe::Slot* slot = back->GetSkeleton().FindSlot(slotName)) slot->SetAlpha(alpha);
}

// Goes through the whole fixed list, not just what was installed, so it also serves Start.
void GameSortSizesAsiaSlot::HideIngredients() {
  for (std::string_view ingredient : kIngredientSlots) HideSlot(ingredient);
}

}  // namespace QuilloryApp::GameSortSizes
