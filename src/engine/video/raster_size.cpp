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
  return {RoundUp(artPixels.x * pixelsPerArtPixel), RoundUp(artPixels.y * pixelsPerArtPixel)};
}

float ScaleStep(float scale) {
  constexpr float kStepsPerOctave = 4, kSmallest = 0.125f;
  if (!(scale > kSmallest)) return kSmallest;
  return std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f) / kStepsPerOctave);
}

}  // namespace qe
