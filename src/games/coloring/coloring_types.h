// The colouring game's components and its colour names, for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "games/coloring/game_coloring.h"
#include "games/coloring/game_coloring_image_preview.h"
#include "games/coloring/game_coloring_main_image_prefab.h"
#include "games/coloring/game_coloring_palette.h"
#include "games/coloring/image_color_list.h"

namespace QuilloryApp::ColoringGame {

using ColoringTypes = qe::TypeList<ImageColorList::Colors, ImageColorList, GameColoringMainImagePrefab,
                                   GameColoringPalette, GameColoringImagePreview, GameColoring>;

}  // namespace QuilloryApp::ColoringGame
