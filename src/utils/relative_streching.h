// Gives its interface rectangle a fixed width or height every frame and the other side from its
// starting aspect ratio. A width other than 0 wins over a height; with both 0 it does nothing.
// Sizes are size deltas.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace StageUtils {

class RelativeStreching : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"RelativeStreching"};
  static void Describe(qe::Fields<RelativeStreching>& fields) {
    fields.Field("width", &RelativeStreching::width).Field("height", &RelativeStreching::height);
  }

  float width = 0;
  float height = 0;
  // Its size when it started.
  float initWidth = 0;
  float initHeight = 0;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace StageUtils
