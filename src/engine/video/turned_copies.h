// Turned copies of textures for SDL's software renderer. That renderer makes a new turned (and
// scaled) picture on every copy with an angle or a mirror, which costs several times a plain upright
// copy. A copy drawn the same way in two frames in a row (a part at rest) is turned once into a
// texture of its bounding box and then copied upright, tinted at that copy, so the tint is not part
// of what is kept. The kept pictures are the very pixels SDL's own turned copy makes.
//
// A copy is kept for the exact angle: anything still turning is turned by SDL in every frame. SDL
// first stretches such a copy's part to its size, each time; a part turned at a new angle but drawn
// at the same size as in the frame before is stretched once into a texture of that size (SDL's own
// stretch, so the same pixels), which SDL then only turns.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/video/sdl_handles.h"

namespace qe {

class TurnedCopies {
 public:
  // Frames a turned copy is kept without being drawn.
  static constexpr std::int64_t kKeepFrames = 30;
  // Bytes of turned pictures kept at most; beyond, new ones are drawn by SDL directly.
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
  // Bytes of stretched parts kept at most.
  static constexpr std::size_t kMaxStretchedBytes = std::size_t{16} << 20;

  // Keeps copies only when `renderer` is SDL's software renderer.
  explicit TurnedCopies(SDL_Renderer* renderer);

  // Copies `source` (null: the whole texture) of the texture into `dest` (whole pixels) turned by
  // `angle` degrees clockwise about its centre and mirrored by `flip`, with the texture's colour and
  // alpha modulation and blending as they are set.
  void Draw(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& dest, double angle, SDL_RendererFlip flip);

  // Drops the copies of a texture about to be destroyed.
  void Forget(SDL_Texture* texture);
  // Starts a frame: drops the copies not drawn during the last kKeepFrames frames.
  void NextFrame();

  std::size_t Size() const { return copies_.size(); }
  std::size_t StretchedParts() const { return stretched_.size(); }
  std::size_t Bytes() const { return bytes_; }
  int Hits() const { return hits_; }

 private:
  // Texture, its source rectangle, the destination's size, angle and mirror.
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, double, int>;
  struct Copy {
    TexturePtr picture;
    SDL_Point offset{};  // of the picture's corner from where SDL puts the unturned rectangle's corner
    std::int64_t lastUsed = 0;
  };
  // Texture, its part (x, y, width, height), the size it is stretched to.
  using PartKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
  struct Stretched {
    TexturePtr picture;
    std::int64_t lastUsed = 0;
  };
  Copy* Make(const Key& key, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& dest, double angle,
             SDL_RendererFlip flip);
  // The part stretched to `size` when it was drawn at that size in the frame before too; else null.
  SDL_Texture* StretchedPart(SDL_Texture* texture, const SDL_Rect& part, SDL_Point size);

  SDL_Renderer* renderer_;
  bool enabled_ = false;
  std::map<Key, Copy> copies_;
  std::map<Key, std::int64_t> seen_;  // copies drawn directly, by the frame they were last drawn in
  std::map<PartKey, Stretched> stretched_;
  std::map<PartKey, std::int64_t> seenParts_;  // parts stretched by SDL, by the frame last drawn in
  std::size_t bytes_ = 0;
  std::size_t stretchedBytes_ = 0;
  std::int64_t frame_ = 0;
  int hits_ = 0;
};

}  // namespace qe
