/*
 * Awake looks up the element's own rectangle before the first Apply, and Update repeats Apply
 * every frame. Apply changes nothing while either rectangle is missing, and it writes only when
 * the size really differs.
 */
#include "utils/inherit_rect_size.h"

#include "engine/scene/game_object.h"

void InheritRectSize::Awake() {
  rectTransform = GetGameObject().GetComponent<qe::RectTransform>();
  Apply();
}

void InheritRectSize::Update() { Apply(); }

void InheritRectSize::Apply() {
  qe::RectTransform* own = rectTransform.Get();
  const qe::RectTransform* reference = inheritedRect.Get();
  if (!own || !reference) return;
  const qe::Vec2 target{inheritWidth ? reference->sizeDelta.x - offsetX : own->sizeDelta.x,
                        inheritHeight ? reference->sizeDelta.y - offsetY : own->sizeDelta.y};
  if (own->sizeDelta != target) own->sizeDelta = target;
}
