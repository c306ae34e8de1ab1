// The colour sorting game's slots and outros, for scene documents (their bases are the framework's).
#pragma once

#include "engine/document/document_type.h"
#include "games/sort/colors/game_sort_colors_asia_slot.h"
#include "games/sort/colors/game_sort_colors_city_slot.h"
#include "games/sort/colors/game_sort_colors_desert_slot.h"
#include "games/sort/colors/game_sort_colors_jungle_slot.h"
#include "games/sort/colors/game_sort_colors_outros.h"
#include "games/sort/colors/game_sort_colors_sea_slot.h"
#include "games/sort/colors/game_sort_colors_space_slot.h"

namespace QuilloryApp::GameSortColors {

using SortColorsTypes = qe::TypeList<GameSortColorsAsiaSlot, GameSortColorsCitySlot, GameSortColorsDesertSlot,
                                     GameSortColorsJungleSlot, GameSortColorsSeaSlot, GameSortColorsSpaceSlot,
                                     GameSortColorsAsiaOutro, GameSortColorsCityOutro, GameSortColorsJungleOutro,
                                     GameSortColorsDesertOutro, GameSortColorsSeaOutro, GameSortColorsSpaceOutro>;

}  // namespace QuilloryApp::GameSortColors
