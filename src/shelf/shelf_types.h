// The shelf's types that scene documents can name.
#pragma once

#include "engine/document/document_type.h"
#include "shelf/shelf_canvas_controller.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_for_parents.h"
#include "shelf/shelf_item.h"
#include "shelf/shelf_scene.h"
#include "shelf/shelf_scene_controller.h"

namespace StageUtils::Shelf {

using ShelfTypes = qe::TypeList<ShelfData, ItemType, ShelfItem, ShelfScene, ShelfSceneController, ShelfForParents,
                                ShelfCanvasController>;

}  // namespace StageUtils::Shelf
