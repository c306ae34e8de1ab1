// The shelf's types that scene documents can name.
#pragma once

#include "engine/document/document_type.h"
#include "shelf/shelf_data.h"

namespace StageUtils::Shelf {

using ShelfTypes = qe::TypeList<ShelfData>;

}  // namespace StageUtils::Shelf
