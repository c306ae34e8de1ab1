/*
 * Turns an affine map and a local rectangle into what SDL can copy: an upright rectangle, an angle
 * and a flip. DrawQuad places the quad, snaps it where it nearly fits the texture, sets tint and
 * blending on the texture, and then copies it. Those settings go on the texture before the copy
 * because TurnedCopies reads them back from it.
 */
#include "engine/video/textured_quad.h"

#include <cmath>

#include "engine/video/draw_calls.h"
#include "engine/video/opaque_pictures.h"
#include "engine/video/turned_copies.h"

namespace qe {

Uint8 ColorByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0f)); }

QuadPlacement PlaceQuad(const Affine2& toScreen, const Rect& local, bool mirrorX, bool mirrorY) {
  // The texture's right and down directions on the screen.
  Vec2 across = toScreen.ApplyVector({local.width, 0});
  Vec2 down = toScreen.ApplyVector({0, -local.height});
  // Reversing `across` by itself comes out as a half turn plus a vertical flip, which together
  // mirror left and right. For an unturned map the angle is 180 degrees, the turned rectangle's
  // own down becomes (0, -1), and `down` still points the other way.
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

// A width of 19.4 at x 10.3 for a 20 pixel texture has its centre at 20, so it becomes 20 wide at
// x 10. Rounding the corner can shift the centre by up to half a pixel.
void SnapToTexturePixels(QuadPlacement& placement, SDL_Point pixels) {
  constexpr double kUprightDegrees = 1e-3;
  // Rasterising rounds each side up, so the texture is up to a pixel larger than the placement.
  constexpr float kSlack = 1.01f;
  SDL_FRect& dest = placement.dest;
  if (std::abs(placement.angle) > kUprightDegrees || std::abs(dest.w - static_cast<float>(pixels.x)) > kSlack ||
      std::abs(dest.h - static_cast<float>(pixels.y)) > kSlack)
    return;
  const float centreX = dest.x + dest.w / 2, centreY = dest.y + dest.h / 2;
  dest.w = static_cast<float>(pixels.x);
  dest.h = static_cast<float>(pixels.y);
  dest.x = std::round(centreX - dest.w / 2);
  dest.y = std::round(centreY - dest.h / 2);
}

namespace {

// The rectangle on whole pixels of the same centre, its sides rounded.
SDL_Rect WholePixels(const SDL_FRect& dest) {
  // The sides are rounded before the corner, which is then derived from the centre, so a changed
  // size spreads to both sides.
  const int width = static_cast<int>(std::lround(dest.w)), height = static_cast<int>(std::lround(dest.h));
  return {static_cast<int>(std::lround(dest.x + dest.w / 2 - static_cast<float>(width) / 2)),
          static_cast<int>(std::lround(dest.y + dest.h / 2 - static_cast<float>(height) / 2)), width, height};
}

}  // namespace

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const Affine2& toScreen,
              const Rect& local, Color tint, bool mirrorX, bool mirrorY, TurnedCopies* turned) {
  if (!texture || local.width <= 0 || local.height <= 0 || tint.a <= 0) return;
  QuadPlacement placement = PlaceQuad(toScreen, local, mirrorX, mirrorY);
  if (placement.dest.w <= 0 || placement.dest.h <= 0) return;
  SDL_Point pixels{0, 0};
  if (source)
    pixels = {source->w, source->h};
  else
    SDL_QueryTexture(texture, nullptr, nullptr, &pixels.x, &pixels.y);
  SnapToTexturePixels(placement, pixels);
  SDL_SetTextureColorMod(texture, ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ColorByte(tint.a));
  const bool upright = placement.angle == 0 && placement.flip == SDL_FLIP_NONE;
  // Overwriting needs full alpha throughout: a tint alpha of 0.99 already has to blend with what
  // lies beneath.
  const bool opaque = upright && tint.a >= 1 && IsMarkedOpaque(texture);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (upright) {
    CopyTexture(renderer, texture, source, placement.dest);
    return;
  }
  const SDL_Rect onPixels = WholePixels(placement.dest);
  if (turned)
    turned->Draw(texture, source, onPixels, placement.angle, placement.flip);
  else
    CopyTextureTurned(renderer, texture, source, onPixels, placement.angle, placement.flip);
}

}  // namespace qe
