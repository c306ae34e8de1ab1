/*
 * Starts every creature that has a skeleton looping, hands the fanfare routine and the shelf's
 * exit to the controller, then sets the finish wait. AnimationFinished names the controller method
 * that is told when the wait is over.
 */
#include "games/sort/amount/game_sort_amount_jungle_outro.h"

#include "engine/routine/start_routine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_animations.h"

namespace QuilloryApp {

namespace {

constexpr float kDancePace = 0.6f;
constexpr float kFanfareDelay = 0.1f;
constexpr float kFinishSeconds = 2;

}  // namespace

void GameSortAmountOutroAnimationJungle::Play() {
  for (const auto& slot : slots) {
    qe::GameObject* object = slot.Get();
    auto* creature = object ? object->GetComponent<qe::SkeletonAnimation>() : nullptr;
    // A slot that is gone or carries no skeleton is passed over, so the others still dance.
    if (!creature) continue;
    SetLooping(creature, "out");
    // At 0.6 a one-second clip lasts about 1.67 s.
    creature->State().timeScale = kDancePace;
  }
  if (BaseGameController* controller = gameController.Get()) {
    qe::StartRoutine(*controller, controller->PlayFanfars(kFanfareDelay));
    controller->HideShelf();
  }
  FinishIn(kFinishSeconds);
}

qe::Routine GameSortAmountOutroAnimationJungle::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

}  // namespace QuilloryApp
