/*
 * Turns art sizes and scales into raster sizes, bounded above by the raster limits and below by
 * one pixel or the smallest scale.
 */
#include "engine/video/raster_size.h"

#include <algorithm>
#include <cmath>

namespace qe {
namespace {

int RoundUp(float pixels) {
  // A hair below a whole number counts as that number: 0.1 × 1000 must not become 101.
  return std::max(1, static_cast<int>(std::ceil(pixels - 1e-3f)));
}

}  // namespace

SDL_Point RasterSize(Vec2 artPixels, float pixelsPerArtPixel) {
  const double width = static_cast<double>(artPixels.x) * pixelsPerArtPixel;
  const double height = static_cast<double>(artPixels.y) * pixelsPerArtPixel;
  // The tightest limit wins: 16384 × 4096 gives 0.5 from the width and about 0.7 from the area, so
  // 8192 × 2048.
  const double fit = std::min({1.0, kMaxRasterSide / std::max(width, 1.0), kMaxRasterSide / std::max(height, 1.0),
                               std::sqrt(kMaxRasterPixels / std::max(width * height, 1.0))});
  return {std::min(kMaxRasterSide, RoundUp(static_cast<float>(width * fit))),
          std::min(kMaxRasterSide, RoundUp(static_cast<float>(height * fit)))};
}

float ScaleStep(float scale) {
  constexpr float kStepsPerOctave = 4, kSmallest = 0.125f;
  if (!(scale > kSmallest)) return kSmallest;
  // Scale 1.1 is 0.55 steps above 1, rounded up to one step: about 1.19.
  return std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f) / kStepsPerOctave);
}

}  // namespace qe
