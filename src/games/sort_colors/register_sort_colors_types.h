// Declares the colour sorting game's slots and outros for scene documents.
#pragma once

#include "engine/document/component_registry.h"

namespace QuilloryApp::GameSortColors {

// Needs RegisterFrameworkTypes first (the slots and outros name its base types).
void RegisterSortColorsTypes(qe::ComponentRegistry& registry);

}  // namespace QuilloryApp::GameSortColors
