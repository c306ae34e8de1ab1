/*
 * Only sets the timing of the shared sweep: with steps of 0.5 s, the third slot starts 1.5 s in.
 */
#include "games/sort/sizes/game_sort_sizes_arctic_outro.h"

namespace QuilloryApp::GameSortSizes {

void GameSortSizesArcticOutro::Play() {
  constexpr float kStep = 0.5f;
  constexpr float kFinishSeconds = 2;
  HideShelfAndSweep(kStep, kFinishSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
