// The sort-by-type game's classes, for scene documents (their bases are the framework's).
#pragma once

#include "engine/document/document_type.h"
#include "games/sort/types/game_sort_types_game_controller.h"
#include "games/sort/types/game_sort_types_item.h"
#include "games/sort/types/game_sort_types_item_animation.h"
#include "games/sort/types/game_sort_types_sea_item_animation.h"
#include "games/sort/types/game_sort_types_slot.h"

namespace QuilloryApp::GameSortTypes {

using SortTypesTypes = qe::TypeList<GameSortTypesGameController, GameSortTypesItem, GameSortTypesSlot,
                                    GameSortTypesItemAnimation, GameSortTypesSeaItemAnimation>;

}  // namespace QuilloryApp::GameSortTypes
