/*
 * Measures and places in one pass. A nested stack is applied before its parent reads the child's
 * `sizeDelta.y`, because that call writes the height the parent needs.
 */
#include "parents/page/vertical_stack.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

float VerticalStack::Apply() {
  float top = 0;
  bool first = true;
  for (qe::Transform* child : GetGameObject().GetTransform().Children()) {
    qe::GameObject& object = child->GetGameObject();
    auto* rect = object.GetComponent<qe::RectTransform>();
    if (!object.ActiveSelf() || !rect) continue;
    if (auto* inner = object.GetComponent<VerticalStack>()) inner->Apply();
    // Spacing goes only between placed children: heights 100 and 50 with spacing 10 give tops at 0
    // and -110 and a total of 160.
    if (!first) top += spacing;
    first = false;
    rect->anchorMin.y = rect->anchorMax.y = 1;
    rect->pivot.y = 1;
    rect->anchoredPosition.y = -top;
    top += rect->sizeDelta.y;
  }
  if (auto* own = GetGameObject().GetComponent<qe::RectTransform>()) own->sizeDelta.y = top;
  return top;
}
