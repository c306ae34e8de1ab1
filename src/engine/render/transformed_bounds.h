// The axis-aligned box around a rectangle carried through a 2D affine map.
#pragma once

#include "engine/core/math.h"

namespace qe {

Rect TransformedBounds(const Affine2& map, const Rect& rect);

}  // namespace qe
