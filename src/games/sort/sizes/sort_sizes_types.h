// The size sorting game's slots and outros, for scene documents (their bases are the framework's).
#pragma once

#include "engine/document/document_type.h"
#include "games/sort/sizes/game_sort_sizes_arctic_outro.h"
#include "games/sort/sizes/game_sort_sizes_arctic_slot.h"
#include "games/sort/sizes/game_sort_sizes_asia_outro.h"
#include "games/sort/sizes/game_sort_sizes_asia_slot.h"
#include "games/sort/sizes/game_sort_sizes_city_outro.h"
#include "games/sort/sizes/game_sort_sizes_city_slot.h"
#include "games/sort/sizes/game_sort_sizes_desert_slot.h"

namespace QuilloryApp::GameSortSizes {

using SortSizesTypes = qe::TypeList<GameSortSizesArcticSlot, GameSortSizesAsiaSlot, GameSortSizesCitySlot,
                                    GameSortSizesDesertSlot, GameSortSizesArcticOutro, GameSortSizesAsiaOutro,
                                    GameSortSizesCityOutro>;

}  // namespace QuilloryApp::GameSortSizes
