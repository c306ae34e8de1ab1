// The amount sorting game's slots and scene animations, for scene documents (their bases are the
// framework's).
#pragma once

#include "engine/document/document_type.h"
#include "games/sort/amount/game_sort_amount_arctic_outro.h"
#include "games/sort/amount/game_sort_amount_arctic_slot.h"
#include "games/sort/amount/game_sort_amount_asia_slot.h"
#include "games/sort/amount/game_sort_amount_city_slot.h"
#include "games/sort/amount/game_sort_amount_desert_round_outro.h"
#include "games/sort/amount/game_sort_amount_desert_slot.h"

namespace QuilloryApp::GameSortAmount {

using SortAmountTypes =
    qe::TypeList<GameSortAmountArcticSlot, GameSortAmountAsiaSlot, GameSortAmountCitySlot, GameSortAmoutnDesertSlot,
                 GameSortAmountArcticOutro, GameSortAmountDesertRoundOutro>;

}  // namespace QuilloryApp::GameSortAmount
