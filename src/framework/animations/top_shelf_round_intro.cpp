/*
 * Aligns the top shelf's current items and requests a timed finish, which doesn't depend on the
 * shelf being found or on the alignment ending.
 */
#include "framework/animations/top_shelf_round_intro.h"

#include "framework/shelf/top_shelf.h"

namespace QuilloryApp {

namespace {

constexpr float kSeconds = 0.8f;

}  // namespace

void TopShelfRoundIntro::Play() {
  if (auto* shelf = FindShelf<Shelf::TopShelf>()) shelf->AlignCurrentItems(true, false, false);
  FinishIn(kSeconds);
}

qe::Routine TopShelfRoundIntro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnRoundIntroAnimationFinished);
}

}  // namespace QuilloryApp
