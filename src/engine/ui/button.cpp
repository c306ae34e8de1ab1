/*
 * Runs onClick for a click only if the interactability check, made afresh at that moment, passes.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace qe {

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && !IsDestroyPending() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace qe
