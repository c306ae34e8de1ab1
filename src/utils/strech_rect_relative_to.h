// Keeps its own interface rectangle as large as a reference rectangle less the offsets, every frame.
// Sizes are size deltas.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

class StrechRectRelativeTo : public qe::Component {
 public:
  qe::Weak<qe::RectTransform> relativeRect;
  float offsetX = 0;
  float offsetY = 0;

 protected:
  void Update() override;
};
