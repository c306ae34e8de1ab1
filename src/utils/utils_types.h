// The utility library's types that scene documents can name: the layout components and the enum
// ScreenType.
#pragma once

#include "engine/document/document_type.h"
#include "utils/inherit_rect_size.h"
#include "utils/relative_streching.h"
#include "utils/screen_type.h"
#include "utils/strech_image.h"
#include "utils/strech_rect_relative_to.h"

namespace StageUtils {

using UtilsTypes = qe::TypeList<ScreenType, StrechImage, StrechRectRelativeTo, InheritRectSize, RelativeStreching>;

}  // namespace StageUtils
