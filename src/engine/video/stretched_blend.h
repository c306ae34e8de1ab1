// SDL's software renderer blends a stretched copy with arithmetic of its own, not that of its
// upright copies at the texture's size: per channel the colour and alpha modulation (c × m / 255),
// the source premultiplied by its alpha (c × a / 255), then source + (255 − a) × destination / 255.
// This blends a picture already stretched to its size that way, so that it can be drawn clipped to
// any rectangle and still give exactly the pixels of SDL's stretched copy drawn whole.
#pragma once

#include <SDL.h>

namespace qe {

// Whether BlendStretched can draw onto the surface: 32-bit ARGB, or 32-bit RGB (what windows have).
bool CanBlendStretchedOnto(const SDL_Surface& target);

// Blends the ARGB8888 `picture`, its corner at `at` on the target, tinted by `modulation` (colour
// and alpha), onto the part of `target` inside `clip`.
void BlendStretched(const SDL_Surface& picture, SDL_Color modulation, SDL_Surface& target, SDL_Point at,
                    const SDL_Rect& clip);

}  // namespace qe
