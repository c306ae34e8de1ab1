// Keeps its own interface rectangle as large as a reference rectangle less the offsets, every frame.
// Sizes are size deltas.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

class StrechRectRelativeTo : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"StrechRectRelativeTo"};
  static void Describe(qe::Fields<StrechRectRelativeTo>& fields) {
    fields.Field("relativeRect", &StrechRectRelativeTo::relativeRect)
        .Field("offsetX", &StrechRectRelativeTo::offsetX)
        .Field("offsetY", &StrechRectRelativeTo::offsetY);
  }

  qe::Weak<qe::RectTransform> relativeRect;
  float offsetX = 0;
  float offsetY = 0;

 protected:
  void Update() override;
};
