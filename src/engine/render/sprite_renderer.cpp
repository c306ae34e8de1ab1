/*
 * Computes world bounds by placing the sprite's rectangle around its pivot and mapping it through
 * the object's transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/transformed_bounds.h"
#include "engine/scene/transform.h"

namespace qe {

Rect SpriteRenderer::Bounds() const {
  const Affine2 toWorld = GetTransform().LocalToWorld();
  if (!sprite) {
    const Vec2 p = toWorld.Apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  // A flip mirrors about the pivot: with pivot x 0.25 and width 4, the span -1 to 3 becomes -3 to
  // 1.
  const Vec2 pivot{flipX ? 1 - sprite->pivot.x : sprite->pivot.x, flipY ? 1 - sprite->pivot.y : sprite->pivot.y};
  return TransformedBounds(toWorld,
                           {-pivot.x * sprite->size.x, -pivot.y * sprite->size.y, sprite->size.x, sprite->size.y});
}

}  // namespace qe
