/*
 * Takes the delay from the slot class, so the one fanfare sounds 0.3 + 0.5 = 0.8 s in, during the
 * first dish's part.
 */
#include "games/sort/sizes/game_sort_sizes_asia_outro.h"

#include "games/sort/sizes/game_sort_sizes_asia_slot.h"

namespace QuilloryApp::GameSortSizes {

void GameSortSizesAsiaOutro::Play() {
  constexpr float kStep = 0.3f;
  constexpr float kFinishSeconds = 2;
  SweepWithOneFanfare(kStep, GameSortSizesAsiaSlot::kFanfareDelay, kFinishSeconds);
}

}  // namespace QuilloryApp::GameSortSizes
