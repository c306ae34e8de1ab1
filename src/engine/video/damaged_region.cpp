#include "engine/video/damaged_region.h"

namespace qe {
namespace {

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect joined;
  SDL_UnionRect(&a, &b, &joined);
  return joined;
}

// Apart, both are drawn whole (their overlap twice); joined, their common bounding box once.
bool WorthJoining(const SDL_Rect& a, const SDL_Rect& b) {
  return Area(Union(a, b)) - (Area(a) + Area(b)) <= kJoinSlackPixels;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Joins rectangles worth joining; true when any were.
bool JoinNeighbours(std::vector<SDL_Rect>& rects) {
  bool joined = false;
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size();)
      if (WorthJoining(rects[i], rects[j])) {
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        j = i + 1;  // the grown rectangle may now reach earlier ones
      } else {
        ++j;
      }
  return joined;
}

// Grows each rectangle over the unclippable copies it cuts; true when any grew.
bool TakeInWhole(std::vector<SDL_Rect>& rects, const std::vector<SDL_Rect>& unclippable) {
  bool grown = false;
  for (SDL_Rect& rect : rects)
    for (const SDL_Rect& whole : unclippable)
      if (SDL_HasIntersection(&rect, &whole) && !Inside(whole, rect)) {
        rect = Union(rect, whole);
        grown = true;
      }
  return grown;
}

}  // namespace

std::vector<SDL_Rect> DamagedRegion(const std::vector<SDL_Rect>& changed, const std::vector<SDL_Rect>& unclippable,
                                    SDL_Point screen) {
  const SDL_Rect whole{0, 0, screen.x, screen.y};
  auto onScreen = [&](const std::vector<SDL_Rect>& boxes) {
    std::vector<SDL_Rect> cut;
    for (const SDL_Rect& box : boxes)
      if (SDL_Rect part; SDL_IntersectRect(&box, &whole, &part)) cut.push_back(part);
    return cut;
  };
  std::vector<SDL_Rect> rects = onScreen(changed);
  // A copy is clipped by the screen's edge in every frame alike: only its part on the screen counts.
  const std::vector<SDL_Rect> wholeOnly = onScreen(unclippable);
  JoinNeighbours(rects);
  while (TakeInWhole(rects, wholeOnly)) JoinNeighbours(rects);
  return rects;
}

long long AreaOf(const std::vector<SDL_Rect>& rects) {
  long long area = 0;
  for (const SDL_Rect& r : rects) area += Area(r);
  return area;
}

}  // namespace qe
