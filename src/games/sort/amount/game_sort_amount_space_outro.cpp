/*
 * Play starts one LaunchAfter routine for each slot, so the take-offs overlap instead of waiting
 * for one another. Each routine sleeps, looks its rocket up, then roars, grows the skeleton to
 * full scale, loops "out" and lifts the pad. The fanfare and the shelf go through the controller
 * meanwhile, and FinishIn times the whole from Play, not from the last launch.
 */
#include "games/sort/amount/game_sort_amount_space_outro.h"

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "framework/base_game_controller.h"
#include "games/sort/amount/game_sort_amount_space_slot.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"
#include "utils/screen_utils.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kStep = 0.3f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kRiseScreens = 1.3f;
constexpr float kRiseSeconds = 1.8f;
constexpr float kFinishSeconds = 2.5f;

}  // namespace

void GameSortAmountSpaceOutro::Play() {
  // k + 1 keeps even the first rocket waiting: they leave at 0.3, 0.6, 0.9 s and so on.
  for (std::size_t k = 0; k < slots.size(); ++k)
    qe::StartRoutine(*this, LaunchAfter(slots[k], kStep * static_cast<float>(k + 1)));
  if (BaseGameController* controller = gameController.Get()) {
    qe::StartRoutine(*controller, controller->PlayFanfars(0));
    controller->HideShelf();
  }
  FinishIn(kFinishSeconds);
}

qe::Routine GameSortAmountSpaceOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

// The slot is taken by value, so the routine keeps its own weak reference across the wait.
qe::Routine GameSortAmountSpaceOutro::LaunchAfter(qe::Weak<qe::GameObject> slot, float delay) {
  co_await qe::Seconds(delay);
  // Looked up only after the wait, since the pad may go in the meantime; then there is neither
  // roar nor flight.
  qe::GameObject* pad = slot.Get();
  auto* rocket = pad ? pad->GetComponent<GameSortAmountSpaceSlot>() : nullptr;
  if (!rocket) co_return;
  PlaySlotSound(rocket->rocketSound);
  // A rocket without a skeleton still roars and rises.
  if (qe::SkeletonAnimation* skeleton = rocket->skeleton.Get()) {
    TweenExtension::DoScale2D(skeleton->GetGameObject(), 1, kGrowSeconds, qe::Ease::OutQuad);  // the usual ease
    SetLooping(rocket->skeleton, "out");
  }
  // The rise is reckoned from where the pad stands at take-off: x stays, y gains 1.3 screen
  // heights.
  const qe::Vec3 at = pad->GetTransform().Position();
  TweenExtension::DoMove2D(*pad, {at.x, at.y + StageUtils::ScreenUtils::ScreenHeight(kRiseScreens)}, false,
                           kRiseSeconds, qe::Ease::InBack);
}

}  // namespace QuilloryApp::GameSortAmount
