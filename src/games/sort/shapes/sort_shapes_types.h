// The sort-by-shape game's classes, for scene documents (their bases are the framework's).
#pragma once

#include "engine/document/document_type.h"
#include "games/sort/shapes/game_sort_shapes_arctic_outro.h"
#include "games/sort/shapes/game_sort_shapes_asia_outro.h"
#include "games/sort/shapes/game_sort_shapes_asia_slot_animation.h"
#include "games/sort/shapes/game_sort_shapes_city_outro.h"
#include "games/sort/shapes/game_sort_shapes_city_slot_door_animation.h"
#include "games/sort/shapes/game_sort_shapes_city_slot_window_animation.h"
#include "games/sort/shapes/game_sort_shapes_desert_outro.h"
#include "games/sort/shapes/game_sort_shapes_game_controller.h"
#include "games/sort/shapes/game_sort_shapes_jungle_outro.h"
#include "games/sort/shapes/game_sort_shapes_sea_outro.h"
#include "games/sort/shapes/game_sort_shapes_slot.h"
#include "games/sort/shapes/game_sort_shapes_space_outro.h"

namespace QuilloryApp::GameSortShapes {

using SortShapesTypes =
    qe::TypeList<GameSortShapesGameController, GameSortShapesSlot, GameSortShapesAsiaSlotAnimation,
                 GameSortShapesCitySlotDoorAnimation, GameSortShapesCitySlotWindowAnimation, GameSortShapesArcticOutro,
                 GameSortShapesAsiaOutro, GameSortShapesCityOutro, GameSortShapesDesertOutro, GameSortShapesJungleOutro,
                 GameSortShapesSeaOutro, GameSortShapesSpaceOutro>;

}  // namespace QuilloryApp::GameSortShapes
