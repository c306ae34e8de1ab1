// The pixel size SVG art is rasterised at.
#pragma once

#include <SDL.h>

#include "engine/core/math.h"

namespace qe {

// `artPixels` (the sprite's size in art pixels) times `pixelsPerArtPixel`, each side rounded up and at
// least 1.
SDL_Point RasterSize(Vec2 artPixels, float pixelsPerArtPixel);

// The scale a scaled sprite is rasterised for: its scale rounded up to a quarter octave (a power of
// 2^(1/4)), from 1/8 on. A sprite is then never enlarged from its picture and shrunk by at most a
// sixth, and a scale animation rasterises it at only a few sizes.
float ScaleStep(float scale);

}  // namespace qe
