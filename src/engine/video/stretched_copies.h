// Stretched copies for SDL's software renderer. SDL picks the source pixels of a stretched (or
// shrunk) copy anew from wherever the copy is clipped, so a clipped one differs from the same copy
// drawn whole, and the screen had to draw such a copy whole whenever any of it changed. A blended
// copy drawn at the same size in two frames in a row is stretched once here into a picture of its
// size, with the very source pixels SDL's whole copy takes; from then on it is blended from that
// picture with SDL's arithmetic for stretched copies (`stretched_blend.h`). That gives exactly SDL's
// pixels, clipped to any rectangle, wherever the copy goes (the key is its size, not its place).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/video/draw_calls.h"
#include "engine/video/retired_textures.h"
#include "engine/video/sdl_handles.h"

namespace qe {

class StretchedCopies {
 public:
  // Frames a picture is kept without being drawn.
  static constexpr std::int64_t kKeepFrames = 30;
  // Bytes of pictures kept at most; beyond, new copies are drawn by SDL.
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

  // The picture the call, a stretched copy onto `target` (what `renderer` draws into), is drawn
  // from in this frame; one drawn in the frame before too is made now. Null: SDL draws it (a copy
  // seen first, one reaching over the target's edge, an unblended one).
  const SDL_Surface* Prepare(const DrawCall& call, SDL_Renderer* renderer, const SDL_Surface& target);
  // Draws the call from its picture onto the target, only inside `clip`, after what the renderer
  // was asked to draw before.
  static void Draw(const DrawCall& call, const SDL_Surface& picture, SDL_Renderer* renderer, SDL_Surface& target,
                   const SDL_Rect& clip);

  // Starts a frame: drops the pictures of destroyed textures and those not drawn during the last
  // kKeepFrames frames.
  void NextFrame();
  // Drops everything (the textures' renderer is gone).
  void Clear();

  std::size_t Size() const { return pictures_.size(); }

 private:
  // Texture, the part copied (x, y, width, height), the size on the screen.
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
  struct Picture {
    SurfacePtr pixels;
    std::int64_t lastUsed = 0;
  };

  std::map<Key, Picture> pictures_;
  std::map<Key, std::int64_t> seen_;  // copies drawn by SDL, by the frame they were last drawn in
  RetiredTextures retired_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace qe
