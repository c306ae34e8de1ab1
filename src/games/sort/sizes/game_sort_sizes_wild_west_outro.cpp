#include "games/sort/sizes/game_sort_sizes_wild_west_outro.h"

namespace QuilloryApp::GameSortSizes {

void GameSortSizesWildWestOutro::Play() {
  constexpr float kCastOffStep = 0.4f;
  constexpr float kFinishSeconds = 3;
  // Every boat begins its part with the fanfare; it sounds once, as the first one leaves.
  SweepWithOneFanfare(kCastOffStep, 0, kFinishSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
