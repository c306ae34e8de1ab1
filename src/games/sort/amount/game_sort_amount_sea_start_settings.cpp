/*
 * Hides each boat at once, with no tween or delay, relying on the places noted in its Awake.
 */
#include "games/sort/amount/game_sort_amount_sea_start_settings.h"

#include "games/sort/amount/sea_boats.h"

namespace QuilloryApp::GameSortAmount {

void GameSortAmountSeaStartSettings::Start() {
  ForEachBoat(slots, [](GameSortAmoutnSeaSlot& boat, float) { boat.Hide(false, 0); });
}

}  // namespace QuilloryApp::GameSortAmount
