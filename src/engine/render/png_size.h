// The size in pixels of a PNG picture, read from its header.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace qe {

// From the signature and the IHDR chunk at the start of the file; null when they are not there.
std::optional<Vec2> PngSize(std::string_view bytes);

}  // namespace qe
