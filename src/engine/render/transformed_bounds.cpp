/*
 * Maps all four corners and takes their extremes, since rotation, shear or mirroring can make any
 * corner the outermost.
 */
#include "engine/render/transformed_bounds.h"

#include <algorithm>

namespace qe {

Rect TransformedBounds(const Affine2& map, const Rect& rect) {
  const Vec2 min = rect.Min(), max = rect.Max();
  // Starting from a mapped corner rather than zero keeps the origin from stretching the box.
  Vec2 lo = map.Apply(min), hi = lo;
  for (Vec2 corner : {Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}) {
    const Vec2 p = map.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::FromMinMax(lo, hi);
}

}  // namespace qe
