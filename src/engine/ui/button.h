// A button: `onClick` runs when it is clicked (pressed and released on it) while it is interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace qe {

class Button : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  // Interactable, active and enabled, and no canvas group above switches interaction off.
  bool IsInteractable() const;
  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace qe
