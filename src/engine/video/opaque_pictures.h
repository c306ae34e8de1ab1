// Pictures without a single transparent pixel (most backgrounds). Copied upright with an opaque tint
// they need no blending, and SDL's software renderer copies them several times faster unblended.
// The texture made of such a picture carries a mark.
#pragma once

#include <SDL.h>

namespace qe {

// Whether every pixel of the surface is fully opaque (a surface without alpha always is).
bool EveryPixelOpaque(SDL_Surface* surface);

void MarkOpaque(SDL_Texture* texture);
bool IsMarkedOpaque(SDL_Texture* texture);

}  // namespace qe
