// The pixel size SVG art is rasterised at.
#pragma once

#include <SDL.h>

#include "engine/core/math.h"

namespace qe {

// The largest raster: no side beyond an 8K screen's width, no more pixels than a 7680 × 4320 screen
// (a sprite shown larger than that is stretched from it, so one huge sprite can't take gigabytes).
inline constexpr int kMaxRasterSide = 8192;
inline constexpr double kMaxRasterPixels = 7680.0 * 4320.0;

// `artPixels` (the sprite's size in art pixels) times `pixelsPerArtPixel`, each side rounded up and at
// least 1; shrunk, keeping its shape, to within kMaxRasterSide and kMaxRasterPixels.
SDL_Point RasterSize(Vec2 artPixels, float pixelsPerArtPixel);

// The scale a scaled sprite is rasterised for: its scale rounded up to a quarter octave (a power of
// 2^(1/4)), from 1/8 on. A sprite is then never enlarged from its picture and shrunk by at most a
// sixth, and a scale animation rasterises it at only a few sizes.
float ScaleStep(float scale);

}  // namespace qe
