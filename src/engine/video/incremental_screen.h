// The screen as the calls of the frame drawn last, and each new frame drawn over it only where it
// differs: the rectangles around the calls that changed, appeared or went (`FindUnpartnered`), each
// cleared and drawn again, clipped, with the calls that reach into it. A frame like the last draws
// nothing. When most of the screen changed, or nothing is known of what it shows, the whole frame is
// drawn, exactly as without this. Stretched copies are drawn from pictures kept for them
// (`StretchedCopies`) when the target's pixels are at hand, so that they too can be drawn clipped.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/video/draw_calls.h"
#include "engine/video/retired_textures.h"
#include "engine/video/stretched_copies.h"

namespace qe {

class IncrementalScreen {
 public:
  // Beyond this many calls changed, the frame is drawn whole.
  static constexpr std::size_t kMaxChangedCalls = 256;
  // Beyond this share of the screen to draw again, the frame is drawn whole.
  static constexpr double kWholeShare = 0.6;

  // Draws the frame of `calls` on a `screen`-sized target that shows the last frame painted (all of
  // it with `whole`). `pixels` is the surface the software renderer draws into (null: not known, or
  // no software renderer). Returns the rectangles drawn: none when the frame is the last one again,
  // the whole screen when it was drawn whole.
  std::vector<SDL_Rect> Paint(SDL_Renderer* renderer, SDL_Surface* pixels, std::vector<DrawCall> calls,
                              SDL_Point screen, bool whole);
  // What the target shows is no longer known (a new renderer): the next frame is drawn whole.
  void Forget();

 private:
  // Per call, the kept picture a stretched copy is drawn from, or null.
  std::vector<const SDL_Surface*> StretchedPictures(SDL_Renderer* renderer, const SDL_Surface* pixels,
                                                    const std::vector<DrawCall>& calls);
  std::vector<SDL_Rect> ChangedRegion(const std::vector<DrawCall>& calls, const std::vector<SDL_Rect>& touched,
                                      const std::vector<const SDL_Surface*>& stretched, SDL_Point screen, bool& whole);

  std::vector<DrawCall> last_;
  std::vector<SDL_Rect> lastTouched_;
  SDL_Point size_{0, 0};
  bool known_ = false;
  RetiredTextures retired_;
  StretchedCopies stretched_;
};

}  // namespace qe
