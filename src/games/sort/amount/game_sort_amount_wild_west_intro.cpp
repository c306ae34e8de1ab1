/*
 * Sounds the train and slides it to the origin; the end of that slide, not a timer, starts the
 * covers turning to 0 degrees. The finish wait runs beside it from Play.
 */
#include "games/sort/amount/game_sort_amount_wild_west_intro.h"

#include "framework/base_game_controller.h"
#include "games/sort/slot_sounds.h"
#include "utils/tween_extension.h"

namespace QuilloryApp::GameSortAmount {

using StageUtils::CustomTweenExtension::TweenExtension;

namespace {

constexpr float kArriveSeconds = 4;
constexpr float kOpenDegrees = 0;

}  // namespace

void GameSortAmountWildWestIntro::Play() {
  PlaySlotSound(trainSound);
  if (qe::GameObject* engine = train.Get())
    TweenExtension::DoMove2D(*engine, {0, 0}, false, kArriveSeconds, qe::Ease::OutSine)
        .OnComplete([this, self = qe::Weak<GameSortAmountWildWestIntro>(this)] {
          // The intro may be gone by the time the train arrives, so it is checked before its
          // covers are used.
          if (self.Get()) TurnCovers(kOpenDegrees, qe::Ease::OutBack, coverSoundOpen);
        });
  // This equals the slide alone: the first cover starts to turn 0.3 s after the stop, so the
  // covers open after the wait.
  FinishIn(kArriveSeconds);
}

qe::Routine GameSortAmountWildWestIntro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnIntroAnimationFinished);
}

}  // namespace QuilloryApp::GameSortAmount
