/*
 * Picks a boat's starting lean and half period by exact comparison of the tag.
 */
#include "games/sort/amount/game_sort_amount_sea_rocking.h"

namespace QuilloryApp::GameSortAmount {

SeaRocking SeaRockingFor(std::string_view slotTag) {
  if (slotTag == "amount-2") return {1, 3.5f};
  if (slotTag == "amount-1") return {-1, 3.2f};
  // Any tag but the two above gets this: 6 s there and back.
  return {-1, 3.0f};
}

}  // namespace QuilloryApp::GameSortAmount
