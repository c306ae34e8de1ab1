#include "engine/video/incremental_screen.h"

#include <utility>

#include "engine/video/call_list_diff.h"
#include "engine/video/damaged_region.h"

namespace qe {

std::vector<SDL_Rect> IncrementalScreen::ChangedRegion(const std::vector<DrawCall>& calls,
                                                       const std::vector<SDL_Rect>& touched, SDL_Point screen,
                                                       bool& whole) {
  if (!known_ || screen.x != size_.x || screen.y != size_.y) {
    whole = true;
    return {};
  }
  const auto unpartnered = FindUnpartnered(
      last_.size(), calls.size(),
      [&](std::size_t before, std::size_t after) {
        const DrawCall& old = last_[before];
        return old == calls[after] && !(old.texture && retired_.Contains(old.texture));
      },
      kMaxChangedCalls);
  if (!unpartnered) {
    whole = true;
    return {};
  }
  std::vector<SDL_Rect> changed, unclippable;
  for (std::size_t i = 0; i < last_.size(); ++i)
    if (unpartnered->before[i]) changed.push_back(lastTouched_[i]);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (unpartnered->after[i]) changed.push_back(touched[i]);
    if (IsScaledCopy(calls[i])) unclippable.push_back(touched[i]);
  }
  if (changed.empty()) return {};
  std::vector<SDL_Rect> region = DamagedRegion(changed, unclippable, screen);
  whole = static_cast<double>(AreaOf(region)) > kWholeShare * screen.x * screen.y;
  return region;
}

std::vector<SDL_Rect> IncrementalScreen::Paint(SDL_Renderer* renderer, std::vector<DrawCall> calls, SDL_Point screen,
                                               bool whole) {
  std::vector<SDL_Rect> touched;
  touched.reserve(calls.size());
  for (const DrawCall& call : calls) touched.push_back(TouchedPixels(call));
  std::vector<SDL_Rect> region;
  if (!whole) region = ChangedRegion(calls, touched, screen, whole);
  if (whole) {
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const DrawCall& call : calls) Execute(call, renderer);
    region = {SDL_Rect{0, 0, screen.x, screen.y}};
  } else {
    for (const SDL_Rect& rect : region) {
      SDL_RenderSetClipRect(renderer, &rect);
      for (std::size_t i = 0; i < calls.size(); ++i)
        if (SDL_HasIntersection(&touched[i], &rect)) Execute(calls[i], renderer);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  retired_.Forget();
  last_ = std::move(calls);
  lastTouched_ = std::move(touched);
  size_ = screen;
  known_ = true;
  return region;
}

}  // namespace qe
