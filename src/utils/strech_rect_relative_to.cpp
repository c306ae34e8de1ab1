/*
 * Both rectangles are looked up anew each frame; when either is missing, the last size stays.
 */
#include "utils/strech_rect_relative_to.h"

#include "engine/scene/game_object.h"

void StrechRectRelativeTo::Update() {
  const qe::RectTransform* reference = relativeRect.Get();
  auto* own = GetGameObject().GetComponent<qe::RectTransform>();
  if (!reference || !own) return;
  own->sizeDelta = reference->sizeDelta - qe::Vec2{offsetX, offsetY};
}
