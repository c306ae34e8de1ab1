// The rectangles of the screen to draw again, from the boxes of what changed: each box cut to the
// screen, boxes joined where drawing their common bounding box once costs about as much as drawing
// both (overlapping boxes, or near ones), and every
// rectangle grown until each copy that must not be clipped lies wholly inside it or outside it.
#pragma once

#include <SDL.h>

#include <vector>

namespace qe {

// Joining two rectangles is worth it while their common bounding box is at most this many pixels
// larger than the two together.
inline constexpr int kJoinSlackPixels = 64 * 64;

std::vector<SDL_Rect> DamagedRegion(const std::vector<SDL_Rect>& changed, const std::vector<SDL_Rect>& unclippable,
                                    SDL_Point screen);

// The pixels the rectangles cover, overlaps counted once per rectangle.
long long AreaOf(const std::vector<SDL_Rect>& rects);

}  // namespace qe
