/*
 * With a step of 0 no slot waits for the one before it.
 */
#include "games/sort/sizes/game_sort_sizes_sea_outro.h"

namespace QuilloryApp::GameSortSizes {

void GameSortSizesSeaOutro::Play() {
  constexpr float kFinishSeconds = 1.5f;
  HideShelfAndSweep(0, kFinishSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
