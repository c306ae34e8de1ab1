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
#include "games/sort/amount/game_sort_amount_jungle_outro.h"
#include "games/sort/amount/game_sort_amount_jungle_slot.h"
#include "games/sort/amount/game_sort_amount_sea_round_outro.h"
#include "games/sort/amount/game_sort_amount_sea_slot.h"
#include "games/sort/amount/game_sort_amount_sea_start_settings.h"
#include "games/sort/amount/game_sort_amount_space_outro.h"
#include "games/sort/amount/game_sort_amount_space_slot.h"
#include "games/sort/amount/game_sort_amount_wild_west_intro.h"
#include "games/sort/amount/game_sort_amount_wild_west_outro.h"
#include "games/sort/amount/game_sort_amount_wild_west_slot.h"
#include "games/sort/amount/game_sort_amoutn_sea_round_intro.h"

namespace QuilloryApp::GameSortAmount {

using SortAmountTypes =
    qe::TypeList<GameSortAmountArcticSlot, GameSortAmountAsiaSlot, GameSortAmountCitySlot, GameSortAmoutnDesertSlot,
                 GameSortAmountArcticOutro, GameSortAmountDesertRoundOutro, GameSortAmountJungleSlot,
                 GameSortAmoutnSeaSlot, GameSortAmountSpaceSlot, GameSortAmountWildWestSlot,
                 GameSortAmountOutroAnimationJungle, GameSortAmountSpaceOutro, GameSortAmountWildWestIntro,
                 GameSortAmountWildWestOutro, GameSortAmoutnSeaRoundIntro, GameSortAmountSeaRoundOutro,
                 GameSortAmountSeaStartSettings>;

}  // namespace QuilloryApp::GameSortAmount
