#include "engine/video/stretched_blend.h"

namespace qe {
namespace {

Uint32 Scaled(Uint32 channel, Uint32 by) { return channel * by / 255; }

// One pixel of a blended stretched copy, as SDL computes it. `keepAlpha`: the target has an alpha
// channel (an RGB target gets none written).
Uint32 BlendPixel(Uint32 source, Uint32 target, SDL_Color m, bool keepAlpha) {
  Uint32 a = Scaled(source >> 24, m.a);
  Uint32 r = Scaled((source >> 16) & 0xFF, m.r), g = Scaled((source >> 8) & 0xFF, m.g), b = Scaled(source & 0xFF, m.b);
  r = Scaled(r, a);
  g = Scaled(g, a);
  b = Scaled(b, a);
  const Uint32 rest = 255 - a;
  r += Scaled((target >> 16) & 0xFF, rest);
  g += Scaled((target >> 8) & 0xFF, rest);
  b += Scaled(target & 0xFF, rest);
  const Uint32 colour = (r << 16) | (g << 8) | b;
  return keepAlpha ? ((a + Scaled(target >> 24, rest)) << 24) | colour : colour;
}

}  // namespace

bool CanBlendStretchedOnto(const SDL_Surface& target) {
  return target.format->format == SDL_PIXELFORMAT_ARGB8888 || target.format->format == SDL_PIXELFORMAT_RGB888;
}

void BlendStretched(const SDL_Surface& picture, SDL_Color modulation, SDL_Surface& target, SDL_Point at,
                    const SDL_Rect& clip) {
  const SDL_Rect placed{at.x, at.y, picture.w, picture.h}, bounds{0, 0, target.w, target.h};
  SDL_Rect part;
  if (!SDL_IntersectRect(&placed, &clip, &part) || !SDL_IntersectRect(&part, &bounds, &part)) return;
  const bool keepAlpha = target.format->format == SDL_PIXELFORMAT_ARGB8888;
  const bool untinted = modulation.r == 255 && modulation.g == 255 && modulation.b == 255 && modulation.a == 255;
  for (int y = part.y; y < part.y + part.h; ++y) {
    const auto* from =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + (y - at.y) * picture.pitch) +
        (part.x - at.x);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + y * target.pitch) + part.x;
    for (int x = 0; x < part.w; ++x) {
      const Uint32 source = from[x], alpha = source >> 24;
      // The same as the arithmetic, and most of a picture: transparent pixels leave an alpha target
      // as it is, opaque untinted ones replace it.
      if (alpha == 0 && keepAlpha) continue;
      if (alpha == 255 && untinted)
        to[x] = keepAlpha ? source : source & 0xFFFFFF;
      else
        to[x] = BlendPixel(source, to[x], modulation, keepAlpha);
    }
  }
}

}  // namespace qe
