// The utility library's types that scene documents can name.
#pragma once

#include "engine/document/component_registry.h"

namespace StageUtils {

// The layout components (StrechImage, StrechRectRelativeTo, InheritRectSize, RelativeStreching) with
// their fields, and the enum ScreenType.
void RegisterUtilsTypes(qe::ComponentRegistry& registry);

}  // namespace StageUtils
