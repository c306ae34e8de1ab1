// Base of everything the canvas draws: a colour, and whether the pointer ray-cast can hit it.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_quad.h"
#include "engine/scene/component.h"

namespace qe {

struct ElementFrame;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // What it draws, back to front, as quads in its root canvas's space for its laid-out frame (images
  // and texts are drawn directly and add nothing here); canvas-group alpha is the drawer's to apply.
  virtual void CollectQuads(const ElementFrame& /*frame*/, std::vector<SpriteQuad>& /*out*/) const {}
};

}  // namespace qe
