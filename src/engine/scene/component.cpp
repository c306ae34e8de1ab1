/*
 * Keeps OnEnable and OnDisable paired through enableCalled_, whichever of the enabled flag, the
 * object's activity or destruction changes first.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace qe {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy(); }

bool Component::IsDestroyPending() const { return destroyPending_ || owner_->IsDestroyPending(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_->ActiveInHierarchy() || destroyPending_) return;
  if (enabled)
    Activate();
  else
    Deactivate();
}

void Component::Activate() {
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Tested after Awake, since that hook may disable or destroy the component. The flag is set
  // before OnEnable so that a nested Activate does not call it twice.
  if (enabled_ && !enableCalled_ && owner_->ActiveInHierarchy() && !destroyPending_) {
    enableCalled_ = true;
    OnEnable();
  }
}

void Component::Deactivate() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  OnDisable();
}

}  // namespace qe
