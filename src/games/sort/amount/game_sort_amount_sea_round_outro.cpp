/*
 * Either leaves the boats alone and finishes almost at once, or sends each one off with a delay
 * that grows with its place in the row. Both ways end in FinishIn, so the round outro is timed in
 * either case.
 */
#include "games/sort/amount/game_sort_amount_sea_round_outro.h"

#include "framework/base_game_controller.h"
#include "games/sort/amount/sea_boats.h"

namespace QuilloryApp::GameSortAmount {

namespace {

constexpr int kLastRound = 5;  // the scene has five rounds; after the last the boats stay for the outro
constexpr float kStep = 0.3f;
constexpr float kStayFinishSeconds = 0.1f;
constexpr float kLeaveFinishSeconds = 2.5f;

}  // namespace

void GameSortAmountSeaRoundOutro::Play() {
  const BaseGameController* controller = gameController.Get();
  // Without a controller the round is unknown and the boats leave.
  if (controller && controller->currentRound == kLastRound) {
    FinishIn(kStayFinishSeconds);
    return;
  }
  ForEachBoat(slots, [](GameSortAmoutnSeaSlot& boat, float k) { boat.Hide(true, kStep * k); });
  // A boat with k = 3 starts at 0.9 s and is up at 1.9 s, within this wait.
  FinishIn(kLeaveFinishSeconds);
}

qe::Routine GameSortAmountSeaRoundOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnRoundOutroAnimationFinished);
}

}  // namespace QuilloryApp::GameSortAmount
