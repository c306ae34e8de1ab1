// The rectangles of the screen to draw again, from the boxes of what changed: each box cut to the
// screen, boxes that overlap (or nearly: merging costs less than a second pass) joined, and every
// rectangle grown until each copy that must not be clipped lies wholly inside it or outside it.
#pragma once

#include <SDL.h>

#include <vector>

namespace qe {

// Joining two rectangles is worth it while their common bounding box adds at most this many pixels.
inline constexpr int kJoinSlackPixels = 64 * 64;

std::vector<SDL_Rect> DamagedRegion(const std::vector<SDL_Rect>& changed, const std::vector<SDL_Rect>& unclippable,
                                    SDL_Point screen);

// The pixels the rectangles cover, overlaps counted once per rectangle.
long long AreaOf(const std::vector<SDL_Rect>& rects);

}  // namespace qe
