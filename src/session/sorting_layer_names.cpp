/*
 * The game's sorting layer names are handed to the engine as one list.
 */
#include "session/sorting_layer_names.h"

#include "engine/render/sorting_layers.h"

namespace QuilloryHelpers {

void RegisterSortingLayers() {
  using Names = SortingLayerNames;
  // The position in the list is the drawing order, `Background` furthest back and `Top` in front.
  qe::SortingLayers::Register({std::string(Names::Background), std::string(Names::Default), std::string(Names::Shelf),
                               std::string(Names::Hint), std::string(Names::Drag), std::string(Names::Top)});
}

}  // namespace QuilloryHelpers
