// The size in pixels of a JPEG picture, read from its frame header.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace StageUtils {

// From the first start-of-frame segment before the scan; null when the bytes are not a JPEG file or
// end before it.
std::optional<qe::Vec2> JpegSize(std::string_view bytes);

}  // namespace StageUtils
