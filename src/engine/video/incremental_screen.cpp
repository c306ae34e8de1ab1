/*
 * Repaints only the parts of the screen where this frame's calls differ from the last frame's.
 * `Paint` finds the pixels each call touches, prepares pictures for stretched copies, asks
 * `ChangedRegion` for the rectangles to redraw and replays the calls clipped to each one. It then
 * keeps the calls and their boxes as the basis for the next frame.
 */
#include "engine/video/incremental_screen.h"

#include <utility>

#include "engine/video/call_list_diff.h"
#include "engine/video/damaged_region.h"
#include "engine/video/stretched_blend.h"

namespace qe {
namespace {

// The first call whose pixels show in `area`: the last that covers all of it unblended (a clear,
// or the background picture), or the first of all.
std::size_t FirstShowing(const std::vector<DrawCall>& calls, const SDL_Rect& area) {
  // Going backwards finds the latest covering call; whatever came before it is hidden in this area
  // and can be skipped.
  for (std::size_t i = calls.size(); i > 0; --i)
    if (CoversUnblended(calls[i - 1], area)) return i - 1;
  return 0;
}

}  // namespace

// Without a known last frame, the next `Paint` redraws the whole screen.
void IncrementalScreen::Forget() {
  known_ = false;
  stretched_.Clear();
}

std::vector<const SDL_Surface*> IncrementalScreen::StretchedPictures(SDL_Renderer* renderer, const SDL_Surface* pixels,
                                                                     const std::vector<DrawCall>& calls) {
  // One entry per call; null means that the call goes through `Execute`.
  std::vector<const SDL_Surface*> pictures(calls.size(), nullptr);
  if (!pixels || !CanBlendStretchedOnto(*pixels)) return pictures;
  stretched_.NextFrame();
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (IsScaledCopy(calls[i])) pictures[i] = stretched_.Prepare(calls[i], renderer, *pixels);
  return pictures;
}

std::vector<SDL_Rect> IncrementalScreen::ChangedRegion(const std::vector<DrawCall>& calls,
                                                       const std::vector<SDL_Rect>& touched,
                                                       const std::vector<const SDL_Surface*>& stretched,
                                                       SDL_Point screen, bool& whole) {
  if (!known_ || screen.x != size_.x || screen.y != size_.y) {
    whole = true;
    return {};
  }
  const auto unpartnered = FindUnpartnered(
      last_.size(), calls.size(),
      [&](std::size_t before, std::size_t after) {
        const DrawCall& old = last_[before];
        // An equal pointer is not enough for a texture listed in `retired_`: its old calls count
        // as changed.
        return old == calls[after] && !(old.texture && retired_.Contains(old.texture));
      },
      kMaxChangedCalls);
  if (!unpartnered) {
    whole = true;
    return {};
  }
  std::vector<SDL_Rect> changed, unclippable;
  // Old boxes count as well as new ones: where something moved away, what lies behind it must be
  // drawn again.
  for (std::size_t i = 0; i < last_.size(); ++i)
    if (unpartnered->before[i]) changed.push_back(lastTouched_[i]);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (unpartnered->after[i]) changed.push_back(touched[i]);
    // Unchanged calls are included, since a changed rectangle may cut through them too. Copies
    // with a prepared picture can be clipped, so they are left out.
    if (IsScaledCopy(calls[i]) && !stretched[i]) unclippable.push_back(touched[i]);
  }
  if (changed.empty()) return {};
  std::vector<SDL_Rect> region = DamagedRegion(changed, unclippable, screen);
  // Above this share of the screen, `Paint` drops the rectangles and draws everything once.
  whole = static_cast<double>(AreaOf(region)) > kWholeShare * screen.x * screen.y;
  return region;
}

std::vector<SDL_Rect> IncrementalScreen::Paint(SDL_Renderer* renderer, SDL_Surface* pixels, std::vector<DrawCall> calls,
                                               SDL_Point screen, bool whole) {
  std::vector<SDL_Rect> touched;
  touched.reserve(calls.size());
  // Same indexes as `calls`; both are kept together for the next comparison.
  for (const DrawCall& call : calls) touched.push_back(TouchedPixels(call));
  const std::vector<const SDL_Surface*> stretched = StretchedPictures(renderer, pixels, calls);
  std::vector<SDL_Rect> region;
  if (!whole) region = ChangedRegion(calls, touched, stretched, screen, whole);
  if (whole) region = {SDL_Rect{0, 0, screen.x, screen.y}};
  for (const SDL_Rect& rect : region) {
    SDL_RenderSetClipRect(renderer, whole ? nullptr : &rect);
    for (std::size_t i = FirstShowing(calls, rect); i < calls.size(); ++i) {
      if (!SDL_HasIntersection(&touched[i], &rect)) continue;
      if (stretched[i])
        StretchedCopies::Draw(calls[i], *stretched[i], renderer, *pixels, rect);
      else
        Execute(calls[i], renderer);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // Cleared only after the comparison above has used it; the calls stored next belong to the new
  // frame.
  retired_.Forget();
  last_ = std::move(calls);
  lastTouched_ = std::move(touched);
  size_ = screen;
  known_ = true;
  return region;
}

}  // namespace qe
