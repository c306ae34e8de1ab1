// Every drawing on the screen goes through these few calls. While a frame is recorded on a renderer
// (`FrameRecording`), they are noted as `DrawCall`s instead of made, so the frame can be compared
// with the last one and only what changed be drawn again. Without a recording they go straight to
// SDL. Drawing into a texture of our own (a turned copy being made) uses SDL directly.
#pragma once

#include <SDL.h>

#include <vector>

namespace qe {

// One drawing on the screen, with every setting that decides its pixels: two equal calls on equal
// pixels below make equal pixels.
struct DrawCall {
  enum class Kind { Clear, Fill, Copy, CopyTurned };
  Kind kind = Kind::Fill;
  SDL_Texture* texture = nullptr;  // copies
  SDL_Rect source{};               // the part of the texture copied
  bool wholeTexture = true;
  SDL_FRect dest{};       // fills and upright copies
  SDL_Rect turnedDest{};  // turned copies: the rectangle before turning
  double angle = 0;       // degrees clockwise about the centre of `turnedDest`
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // the fill's colour, or the texture's colour and alpha modulation
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

  bool operator==(const DrawCall& other) const;
};

// The pixels a call may change (a little larger than what it covers, never smaller), not limited
// to the screen.
SDL_Rect TouchedPixels(const DrawCall& call);
// A copy stretched or shrunk. SDL picks the source pixels of such a copy from where it is clipped,
// so a clipped one differs from the same copy drawn whole: it must be drawn entirely or not at all.
bool IsScaledCopy(const DrawCall& call);

// Whether the call puts its own pixels on every pixel of `area`, whatever was there (a clear, or an
// unblended fill or upright copy over all of it): what was drawn there before it does not show.
bool CoversUnblended(const DrawCall& call, const SDL_Rect& area);

// Makes the call on the renderer now (its clip rectangle applies; a clear then fills only it).
void Execute(const DrawCall& call, SDL_Renderer* renderer);

// The screen's drawing calls.
void ClearScreen(SDL_Renderer* renderer, SDL_Color color);
void FillRect(SDL_Renderer* renderer, const SDL_FRect& dest, SDL_Color color, SDL_BlendMode blend);
// With the texture's colour, alpha modulation and blending as they are set now.
void CopyTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest);
void CopyTextureTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& dest,
                       double angle, SDL_RendererFlip flip);

// While it lives, the screen's drawing calls on `renderer` are noted in `calls` instead of made.
class FrameRecording {
 public:
  FrameRecording(SDL_Renderer* renderer, std::vector<DrawCall>& calls);
  ~FrameRecording();
  FrameRecording(const FrameRecording&) = delete;
  FrameRecording& operator=(const FrameRecording&) = delete;

 private:
  friend void Note(SDL_Renderer* renderer, DrawCall call);
  SDL_Renderer* renderer_;
  std::vector<DrawCall>& calls_;
  FrameRecording* outer_;
};

}  // namespace qe
