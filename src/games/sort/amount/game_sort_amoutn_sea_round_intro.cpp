/*
 * Tells the shelf to align its current items, then sends each boat down with a delay that grows
 * with its k.
 */
#include "games/sort/amount/game_sort_amoutn_sea_round_intro.h"

#include "framework/shelf/common_right_shelf.h"
#include "games/sort/amount/sea_boats.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr float kStep = 0.3f;
constexpr float kFinishSeconds = 0.8f;

}  // namespace

void GameSortAmoutnSeaRoundIntro::Play() {
  // Without such a shelf the boats come all the same.
  if (auto* shelf = FindShelf<Shelf::CommonRightShelf>()) shelf->AlignCurrentItems(true, false, false);
  ForEachBoat(slots, [](GameSortAmoutnSeaSlot& boat, float k) { boat.Show(true, kStep * k); });
  // Shorter than a boat's 1 s move, so the wait ends while boats are still coming down.
  FinishIn(kFinishSeconds);
}

qe::Routine GameSortAmoutnSeaRoundIntro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnRoundIntroAnimationFinished);
}

}  // namespace QuilloryApp::GameSortAmount
