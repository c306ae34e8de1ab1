// How many screen pixels one canvas unit takes on the root canvas it sits beside.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qe {

enum class ScaleMode {
  ConstantPixelSize,    // `scaleFactor` pixels per unit, whatever the screen
  ScaleWithScreenSize,  // the reference resolution is stretched over the screen
};

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{800, 600};
  // With ScaleWithScreenSize: 0 matches the width, 1 the height, between them a blend of the two in
  // log space (so 0.5 of a screen twice as wide and half as high as the reference gives 1).
  float matchWidthOrHeight = 0;

  // Pixels per canvas unit on a screen of this size.
  float ScaleFactorFor(Vec2 screenPixels) const;
};

}  // namespace qe
