/*
 * Hides the right shelf and starts the fanfare as a routine on the controller, each skipped if its
 * object is missing. The finish is timed separately and waits for neither.
 */
#include "framework/animations/right_shelf_outro.h"

#include "engine/routine/start_routine.h"
#include "framework/shelf/common_right_shelf.h"

namespace QuilloryApp {

namespace {

constexpr float kSeconds = 1.5f;

}  // namespace

void RightShelfOutro::Play() {
  if (auto* shelf = FindShelf<Shelf::CommonRightShelf>()) shelf->HideShelf(true);
  if (BaseGameController* controller = gameController.Get())
    qe::StartRoutine(*controller, controller->PlayFanfars(0.5f));
  FinishIn(kSeconds);
}

qe::Routine RightShelfOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

}  // namespace QuilloryApp
