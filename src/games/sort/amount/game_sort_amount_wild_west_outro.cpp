/*
 * Sounds the train, starts the covers turning to -90 degrees and, with a short delay, slides the
 * train off to x = -20. Nothing here waits for anything else: covers, slide, fanfare and finish
 * wait are all set going in Play and run side by side.
 */
#include "games/sort/amount/game_sort_amount_wild_west_outro.h"

#include "engine/routine/start_routine.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_sounds.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kClosedDegrees = -90;
constexpr float kLeaveX = -20;
constexpr float kLeaveDelay = 0.5f;
constexpr float kLeaveSeconds = 4;
constexpr float kFinishSeconds = 4;

}  // namespace

void GameSortAmountWildWestOutro::Play() {
  PlaySlotSound(trainSound);
  TurnCovers(kClosedDegrees, qe::Ease::InBack, coverSoundClose);
  // Without a train the covers, sounds, fanfare and report still come.
  if (qe::GameObject* engine = train.Get()) {
    const float y = engine->GetTransform().Position().y;
    // The train sets off at 0.5 s, while the first cover, turning from 0.3 to 0.6 s, is still
    // closing.
    TweenExtension::DoMove2D(*engine, {kLeaveX, y}, false, kLeaveSeconds, qe::Ease::InSine, kLeaveDelay);
  }
  // A second whistle over the first: the train's two cars sound as it sets off.
  PlaySlotSound(trainSound);
  if (BaseGameController* controller = gameController.Get()) qe::StartRoutine(*controller, controller->PlayFanfars(0));
  FinishIn(kFinishSeconds);
}

qe::Routine GameSortAmountWildWestOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

}  // namespace QuilloryApp::GameSortAmount
