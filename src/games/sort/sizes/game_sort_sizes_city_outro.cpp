/*
 * Only sets the timing of the shared sweep: with steps of 0.5 s, the second bike starts 1 s in.
 */
#include "games/sort/sizes/game_sort_sizes_city_outro.h"

namespace QuilloryApp::GameSortSizes {

void GameSortSizesCityOutro::Play() {
  constexpr float kStep = 0.5f;
  constexpr float kFinishSeconds = 2.5f;
  HideShelfAndSweep(kStep, kFinishSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
