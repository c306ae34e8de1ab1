/*
 * Shows the right shelf and aligns its items in the same call, so neither waits for the other.
 * Without a CommonRightShelf only the timed finish remains.
 */
#include "framework/animations/right_shelf_intro.h"

#include "framework/shelf/common_right_shelf.h"

namespace QuilloryApp {

namespace {

constexpr float kSeconds = 0.8f;

}  // namespace

void RightShelfIntro::Play() {
  if (auto* shelf = FindShelf<Shelf::CommonRightShelf>()) {
    shelf->ShowShelf(true);
    shelf->AlignCurrentItems(true, false, false);
  }
  FinishIn(kSeconds);
}

qe::Routine RightShelfIntro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnIntroAnimationFinished);
}

}  // namespace QuilloryApp
