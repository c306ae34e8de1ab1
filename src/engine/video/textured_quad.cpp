#include "engine/video/textured_quad.h"

#include <cmath>

namespace qe {

Uint8 ColorByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0f)); }

QuadPlacement PlaceQuad(const Affine2& toScreen, const Rect& local, bool mirrorX, bool mirrorY) {
  // The texture's right and down directions on the screen.
  Vec2 across = toScreen.ApplyVector({local.width, 0});
  Vec2 down = toScreen.ApplyVector({0, -local.height});
  if (mirrorX) across = across * -1;
  if (mirrorY) down = down * -1;
  const Vec2 centre = toScreen.Apply(local.Center());
  const float width = across.Length(), height = down.Length();
  const float radians = std::atan2(across.y, across.x);
  // SDL turns the rectangle's down direction to (-sin, cos); the other way round is a vertical mirror.
  const Vec2 turnedDown{-std::sin(radians), std::cos(radians)};
  const bool flipped = down.x * turnedDown.x + down.y * turnedDown.y < 0;
  QuadPlacement placement;
  placement.dest = {centre.x - width / 2, centre.y - height / 2, width, height};
  placement.angle = radians / kDegToRad;
  placement.flip = flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  return placement;
}

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const Affine2& toScreen,
              const Rect& local, Color tint, bool mirrorX, bool mirrorY) {
  if (!texture || local.width <= 0 || local.height <= 0 || tint.a <= 0) return;
  const QuadPlacement placement = PlaceQuad(toScreen, local, mirrorX, mirrorY);
  if (placement.dest.w <= 0 || placement.dest.h <= 0) return;
  SDL_SetTextureColorMod(texture, ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ColorByte(tint.a));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer, texture, source, &placement.dest, placement.angle, nullptr, placement.flip);
}

}  // namespace qe
