// One textured quad to draw: a sprite (or a part of it) carried to its place by an affine map, with a
// tint. Skeletons and particle bursts describe what they draw as a list of these, so whatever draws
// sprites draws them the same way.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/transformed_bounds.h"

namespace qe {

struct SpriteQuad {
  SpriteRef sprite;  // null: a plain rectangle of the colour
  // Takes the unit square (0, 0)–(1, 1) onto the drawn picture: (0, 0) is the lower-left corner of
  // the drawn part of the picture, (1, 1) its upper-right one. Sprite size and pivot are included.
  // The target space is world units for renderers in the scene, canvas units for graphics.
  Affine2 unitToSpace;
  Color color = Color::White();  // multiplies the picture; its alpha is the quad's opacity
  // The part of the picture drawn, as fractions of its size from its lower-left corner (a cell of a
  // texture sheet); the whole picture by default.
  Rect source{0, 0, 1, 1};
};

// The map that puts a sprite's unit square where the sprite lies in its own space: its pivot at the
// origin, `size` world units across.
inline Affine2 SpriteUnitMap(const Sprite& sprite) {
  return {sprite.size.x, 0, 0, sprite.size.y, -sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y};
}

// The axis-aligned box around the quads; an empty box at `origin` when there are none.
inline Rect BoundsOfQuads(const std::vector<SpriteQuad>& quads, Vec2 origin) {
  if (quads.empty()) return {origin.x, origin.y, 0, 0};
  Vec2 lo{}, hi{};
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const Rect box = TransformedBounds(quads[i].unitToSpace, {0, 0, 1, 1});
    lo = i == 0 ? box.Min() : Vec2{std::min(lo.x, box.x), std::min(lo.y, box.y)};
    hi = i == 0 ? box.Max() : Vec2{std::max(hi.x, box.Max().x), std::max(hi.y, box.Max().y)};
  }
  return Rect::FromMinMax(lo, hi);
}

}  // namespace qe
