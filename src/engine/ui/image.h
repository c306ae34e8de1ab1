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

  // Sizes the element to its sprite's pixels, one canvas unit per art pixel (100 per world unit):
  // a sprite 1.5 world units wide becomes 150 units wide. Nothing without a sprite or RectTransform.
  void SetNativeSize();
  // Where the sprite is drawn inside the element's rectangle: all of it, or with `preserveAspect`
  // the largest part of the sprite's aspect, placed towards the pivot.
  Rect DrawnRect(Rect elementRect, Vec2 pivot) const;
};

}  // namespace qe
