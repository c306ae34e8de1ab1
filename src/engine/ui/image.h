// A sprite drawn on the canvas, optionally filled only in part.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace qe {

class Image : public Graphic {
 public:
  SpriteRef sprite;
  float fillAmount = 1;  // 0..1
  bool preserveAspect = false;
};

}  // namespace qe
