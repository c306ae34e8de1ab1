/*
 * Only sets the timing: the second rocket starts at 1 s, while the first is still in its 2.2 s
 * flight.
 */
#include "games/sort/sizes/game_sort_sizes_space_outro.h"

namespace QuilloryApp::GameSortSizes {

void GameSortSizesSpaceOutro::Play() {
  constexpr float kLaunchStep = 0.5f;
  constexpr float kFinishSeconds = 3;
  HideShelfAndSweep(kLaunchStep, kFinishSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
