/*
 * Refreshes the middle shelf's current items and aligns them, then ends after a fixed time even
 * when no such shelf is found.
 */
#include "framework/animations/middle_shelf_round_intro_animation.h"

#include "framework/shelf/middle_shelf.h"

namespace QuilloryApp {

namespace {

constexpr float kSeconds = 0.8f;

}  // namespace

void MiddleShelfRoundIntroAnimation::Play() {
  if (auto* shelf = FindShelf<Shelf::MiddleShelf>()) {
    // Must come before the alignment, which would otherwise work on the items found earlier.
    shelf->FindCurrentItems();
    shelf->AlignCurrentItems(true, false, false);
  }
  FinishIn(kSeconds);
}

qe::Routine MiddleShelfRoundIntroAnimation::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnRoundIntroAnimationFinished);
}

}  // namespace QuilloryApp
