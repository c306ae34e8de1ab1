/*
 * Gives the shared sweep its delay between slots: `kSweepStep` staggers them, 0 starts them
 * together. Where an outro has a sound, it plays once for the whole scene, apart from the sounds
 * the slots make themselves.
 */
#include "games/sort/colors/game_sort_colors_outros.h"

#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortColors {

void GameSortColorsAsiaOutro::Play() { PlaySlotsAndFinish(kSweepStep); }

void GameSortColorsCityOutro::Play() { PlaySlotsAndFinish(kSweepStep); }

void GameSortColorsDesertOutro::Play() {
  PlaySlotSound(outroSound);
  PlaySlotsAndFinish(kSweepStep);
}

void GameSortColorsJungleOutro::Play() { PlaySlotsAndFinish(0); }

void GameSortColorsSeaOutro::Play() {
  PlaySlotsAndFinish(kSweepStep);
  PlaySlotSound(outroSound);
}

void GameSortColorsSpaceOutro::Play() {
  PlaySlotSound(outroSound);
  PlaySlotsAndFinish(0);
}

}  // namespace QuilloryApp::GameSortColors
