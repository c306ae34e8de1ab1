/*
 * Aligns the items the right shelf already holds, without showing the shelf or searching for items
 * again. The timed finish is requested even when the shelf is missing.
 */
#include "framework/animations/right_shelf_round_intro_animation.h"

#include "framework/shelf/common_right_shelf.h"

namespace QuilloryApp {

namespace {

constexpr float kSeconds = 0.8f;

}  // namespace

void RightShelfRoundIntroAnimation::Play() {
  if (auto* shelf = FindShelf<Shelf::CommonRightShelf>()) shelf->AlignCurrentItems(true, false, false);
  FinishIn(kSeconds);
}

qe::Routine RightShelfRoundIntroAnimation::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnRoundIntroAnimationFinished);
}

}  // namespace QuilloryApp
