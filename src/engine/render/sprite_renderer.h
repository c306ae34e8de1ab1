// Draws a sprite at its object's transform, in sorting-layer order, then order in layer.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qe {

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
};

}  // namespace qe
