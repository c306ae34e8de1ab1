/*
 * Fits an image to its sprite, either by resizing the element or by shrinking only the rectangle
 * the sprite is drawn in.
 */
#include "engine/ui/image.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace qe {

void Image::SetNativeSize() {
  auto* rt = GetGameObject().GetComponent<RectTransform>();
  if (!sprite || !rt) return;
  rt->anchorMax = rt->anchorMin;  // no span: the size is the size delta alone
  rt->sizeDelta = sprite->PixelSize();
}

Rect Image::DrawnRect(Rect r, Vec2 pivot) const {
  if (!preserveAspect || !sprite || sprite->size.y <= 0 || r.height <= 0) return r;
  const float spriteAspect = sprite->size.x / sprite->size.y;
  const float rectAspect = r.width / r.height;
  // A 2:1 sprite in a 100x100 rectangle keeps the width and gets height 50; pivot y 0.5 puts half
  // of the spare 50 below it.
  if (spriteAspect > rectAspect) {
    const float height = r.width / spriteAspect;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    const float width = r.height * spriteAspect;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

}  // namespace qe
