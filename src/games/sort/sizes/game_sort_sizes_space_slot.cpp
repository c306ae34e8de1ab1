/*
 * Pictures slide in and are reported when the slide's time is up. PlayOutro then moves the slot's
 * own transform. The flame is optional: without a skeleton the rocket still sounds and flies.
 */
#include "games/sort/sizes/game_sort_sizes_space_slot.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortSizes {

using StageUtils::ScreenUtils;

namespace {

constexpr float kLoadSeconds = 0.3f;
constexpr float kFlightWidths = 1.5f;
constexpr float kFlightHeights = 0.7f;
constexpr float kFlightSeconds = 2.2f;

}  // namespace

void GameSortSizesSpaceSlot::InstallItem(qe::GameObject& item) {
  const auto delivery = Receive(item);
  if (!delivery) return;
  SlideIn(*delivery, kLoadSeconds, delivery->item.soundRight);
  ReportInstalledAfter(item, kLoadSeconds);
}

void GameSortSizesSpaceSlot::PlayOutro() {
  PlaySlotSound(rocketSound);
  if (qe::SkeletonAnimation* flame = skeleton.Get()) {
    flame->GetGameObject().SetActive(true);
    flame->State().SetAnimation(kSlotTrack, "out", false);
  }
  qe::Transform& t = GetTransform();
  // An offset from the present position, so rockets keep their distances from each other in
  // flight; depth stays unchanged.
  const qe::Vec3 by{ScreenUtils::ScreenWidth(kFlightWidths), ScreenUtils::ScreenHeight(kFlightHeights), 0};
  // InBack first pulls slightly against the direction of travel, so the rocket dips back before it
  // shoots off.
  GetEngine().System<qe::TweenManager>().Move(t, t.Position() + by, kFlightSeconds).SetEase(qe::Ease::InBack);
}

}  // namespace QuilloryApp::GameSortSizes
