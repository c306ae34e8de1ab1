/*
 * Turns a screen size into pixels per canvas unit, either a fixed factor or a log-space blend of
 * the width and height ratios.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace qe {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // A 1600x600 screen against 800x600 gives logs 1 and 0; a match of 0.5 gives exp2(0.5), about
  // 1.41.
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

}  // namespace qe
