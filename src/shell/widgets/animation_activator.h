// Lets a skeleton that waits frozen on the canvas start moving 0.2 s after the component starts, so
// that it begins once the screen around it has settled.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/skeleton/skeleton_graphic.h"

class AnimationActivator : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"AnimationActivator"};
  static void Describe(qe::Fields<AnimationActivator>& fields) {
    fields.Field("skeleton", &AnimationActivator::skeleton);
  }
  static constexpr float kDelay = 0.2f;

  qe::Weak<qe::SkeletonGraphic> skeleton;

 protected:
  void Start() override;

 private:
  qe::Routine Unfreeze();
};
