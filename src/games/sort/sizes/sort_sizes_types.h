// The size sorting game's slots and outros, for scene documents (their bases are the framework's).
#pragma once

#include "engine/document/document_type.h"
#include "games/sort/sizes/game_sort_size_jungle_slot.h"
#include "games/sort/sizes/game_sort_size_sea_slot.h"
#include "games/sort/sizes/game_sort_size_wild_west_slot.h"
#include "games/sort/sizes/game_sort_sizes_arctic_outro.h"
#include "games/sort/sizes/game_sort_sizes_arctic_slot.h"
#include "games/sort/sizes/game_sort_sizes_asia_outro.h"
#include "games/sort/sizes/game_sort_sizes_asia_slot.h"
#include "games/sort/sizes/game_sort_sizes_city_outro.h"
#include "games/sort/sizes/game_sort_sizes_city_slot.h"
#include "games/sort/sizes/game_sort_sizes_desert_slot.h"
#include "games/sort/sizes/game_sort_sizes_sea_outro.h"
#include "games/sort/sizes/game_sort_sizes_space_outro.h"
#include "games/sort/sizes/game_sort_sizes_space_slot.h"
#include "games/sort/sizes/game_sort_sizes_wild_west_outro.h"

namespace QuilloryApp::GameSortSizes {

using SortSizesTypes =
    qe::TypeList<GameSortSizesArcticSlot, GameSortSizesAsiaSlot, GameSortSizesCitySlot, GameSortSizesDesertSlot,
                 GameSortSizesArcticOutro, GameSortSizesAsiaOutro, GameSortSizesCityOutro, GameSortSizeJungleSlot,
                 GameSortSizeSeaSlot, GameSortSizesSpaceSlot, GameSortSizeWildWestSlot, GameSortSizesSeaOutro,
                 GameSortSizesSpaceOutro, GameSortSizesWildWestOutro>;

}  // namespace QuilloryApp::GameSortSizes
