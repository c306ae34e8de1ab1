/*
 * Draws the quads in list order, each as a textured unit square carried to the screen by its own
 * transform. TextureFor picks the raster size from how far that transform stretches the sprite,
 * then SourcePixels measures the texture really obtained, so the crop fits whatever size came
 * back. A quad that gets no texture is skipped.
 */
#include "engine/video/sprite_quad_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/video/raster_size.h"
#include "engine/video/sprite_textures.h"
#include "engine/video/textured_quad.h"

namespace qe {
namespace {

// The texture for the quad's sprite at the size its drawn part covers on screen.
SDL_Texture* TextureFor(const SpriteQuad& quad, const Affine2& unitToScreen, SpriteTextures& textures) {
  if (!quad.sprite) return textures.WhitePixel();
  const Vec2 art = quad.sprite->PixelSize();
  if (art.x <= 0 || art.y <= 0 || quad.source.width <= 0 || quad.source.height <= 0) return nullptr;
  // Screen pixels per art pixel: an x axis 200 pixels long showing half of a sprite 100 wide gives
  // 200 / (0.5 × 100) = 4. The larger of the two axes decides the raster size.
  const float across = Vec2{unitToScreen.a, unitToScreen.b}.Length() / (quad.source.width * art.x);
  const float upwards = Vec2{unitToScreen.c, unitToScreen.d}.Length() / (quad.source.height * art.y);
  return textures.Get(*quad.sprite, RasterSize(art, ScaleStep(std::max(across, upwards))));
}

// The quad's part of the texture, in texture pixels (texture rows run from the top).
SDL_Rect SourcePixels(const SpriteQuad& quad, SDL_Texture* texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const Rect& s = quad.source;
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  // The quad's source counts y from the bottom: with y 0, height 0.25 and a texture 100 high, the
  // part starts at row 75.
  return {static_cast<int>(std::lround(s.x * w)), static_cast<int>(std::lround((1 - s.y - s.height) * h)),
          std::max(1, static_cast<int>(std::lround(s.width * w))),
          std::max(1, static_cast<int>(std::lround(s.height * h)))};
}

}  // namespace

void DrawSpriteQuads(const std::vector<SpriteQuad>& quads, const Affine2& spaceToScreen, float alpha,
                     SDL_Renderer* renderer, SpriteTextures& textures) {
  for (const SpriteQuad& quad : quads) {
    if (quad.color.a * alpha <= 0) continue;
    const Affine2 unitToScreen = spaceToScreen * quad.unitToSpace;
    SDL_Texture* texture = TextureFor(quad, unitToScreen, textures);
    if (!texture) continue;
    const SDL_Rect source = SourcePixels(quad, texture);
    DrawQuad(renderer, texture, quad.sprite ? &source : nullptr, unitToScreen, Rect{0, 0, 1, 1},
             quad.color.WithAlpha(quad.color.a * alpha), false, false, &textures.Turned());
  }
}

}  // namespace qe
