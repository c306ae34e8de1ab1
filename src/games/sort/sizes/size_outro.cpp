/*
 * Both sweeps run through PlaySlotsAndFinish and differ in the shelf and the fanfare's time.
 */
#include "games/sort/sizes/size_outro.h"

#include "framework/base_game_controller.h"

namespace QuilloryApp::GameSortSizes {

void SizeOutro::HideShelfAndSweep(float step, float finishSeconds) {
  if (BaseGameController* controller = gameController.Get()) controller->HideShelf();
  PlaySlotsAndFinish(step, kFanfareDelay, finishSeconds);
}

void SizeOutro::SweepWithOneFanfare(float step, float slotFanfareDelay, float finishSeconds) {
  // The first slot itself waits one step, hence the sum: 0.3 and 0.5 give 0.8 s.
  PlaySlotsAndFinish(step, step + slotFanfareDelay, finishSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
