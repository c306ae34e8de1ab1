// Takes the width, the height or both of a reference rectangle, less the offsets, when it is created
// and whenever they differ afterwards. An axis that is not inherited keeps the element's own size: the
// offset applies only to inherited axes, so the size it settles on stays put. Sizes are size deltas.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

class InheritRectSize : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"InheritRectSize"};
  static void Describe(qe::Fields<InheritRectSize>& fields) {
    fields.Field("inheritedRect", &InheritRectSize::inheritedRect)
        .Field("inheritWidth", &InheritRectSize::inheritWidth)
        .Field("inheritHeight", &InheritRectSize::inheritHeight)
        .Field("offsetX", &InheritRectSize::offsetX)
        .Field("offsetY", &InheritRectSize::offsetY);
  }

  qe::Weak<qe::RectTransform> inheritedRect;
  bool inheritWidth = false;
  bool inheritHeight = false;
  float offsetX = 0;
  float offsetY = 0;
  qe::Weak<qe::RectTransform> rectTransform;  // its own rectangle, taken when it is created

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply();
};
