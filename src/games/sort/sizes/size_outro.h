// The size game's final scenes: the filled slots play their part one after another (or all at once),
// with the fanfare, and the controller hears of the end after the biome's delay.
#pragma once

#include "games/sort/slot_sweep_outro.h"

namespace QuilloryApp::GameSortSizes {

class SizeOutro : public SlotSweepOutro {
 protected:
  // The right shelf slides away, the fanfare sounds after 0.2 s, and the k-th slot plays its part
  // after k × `step` seconds (all at once with step 0).
  void HideShelfAndSweep(float step, float finishSeconds);
  // A sweep whose slots each begin their part with the fanfare `slotFanfareDelay` seconds in: the
  // fanfare sounds once, with the first slot's part, however many slots there are.
  void SweepWithOneFanfare(float step, float slotFanfareDelay, float finishSeconds);
};

}  // namespace QuilloryApp::GameSortSizes
