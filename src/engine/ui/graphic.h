// Base of everything the canvas draws: a colour, and whether the pointer ray-cast can hit it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qe {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

}  // namespace qe
