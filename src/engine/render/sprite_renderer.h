// Draws a sprite at its object's transform, in sorting-layer order, then order in layer.
#pragma once

#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace qe {

class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false;  // mirrors the picture about its pivot
  bool flipY = false;

  // The sprite's rectangle (size, pivot, flips) through the object's transform; without a sprite, an
  // empty box at the object's position.
  Rect Bounds() const override;
};

}  // namespace qe
