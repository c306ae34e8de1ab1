// Sizes of a sprite renderer as drawn: the extent of its world bounds.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"

namespace StageUtils::CustomSpriteRendererExtension {

class SpriteRendererExtension {
 public:
  static qe::Vec2 GetSize(const qe::SpriteRenderer& spriteRenderer) {
    const qe::Rect bounds = spriteRenderer.Bounds();
    return {bounds.width, bounds.height};
  }
  static float GetWidth(const qe::SpriteRenderer& spriteRenderer) { return GetSize(spriteRenderer).x; }
  static float GetHeight(const qe::SpriteRenderer& spriteRenderer) { return GetSize(spriteRenderer).y; }
};

}  // namespace StageUtils::CustomSpriteRendererExtension
