/*
 * Turns world-space renderers into SDL drawing. The camera's view becomes one matrix from world to
 * screen, which is multiplied with each sprite's own transform to place its quad. Solid sprites
 * are filled with a colour, others get a texture rasterised for their size on screen, and the
 * remaining kinds of renderer hand over lists of quads.
 */
#include "engine/video/world_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/video/draw_calls.h"
#include "engine/video/raster_size.h"
#include "engine/video/sprite_quad_drawing.h"
#include "engine/video/sprite_textures.h"
#include "engine/video/textured_quad.h"

namespace qe {

WorldView MainCameraView(Engine& engine) {
  const Camera& camera = Camera::Main(engine);
  const Vec2 pixels = ScreenPixels(engine);
  const Rect view = camera.ViewRect();
  const float perUnit = view.height > 0 ? pixels.y / view.height : 0;
  // The y scale is negative because the world's y goes up and the screen's down. On a 1280x720
  // screen with a 16x9 view whose corner is (-8, -4.5), a unit is 80 pixels and the offsets are
  // 640 and 360, so the world's origin lands mid-screen. A view without height gives scale 0
  // instead of a division by zero.
  return {{perUnit, 0, 0, -perUnit, -view.x * perUnit, pixels.y + view.y * perUnit}, perUnit};
}

void ClearToBackground(Engine& engine, SDL_Renderer* renderer) {
  const Color background = Camera::Main(engine).backgroundColor;
  ClearScreen(renderer,
              {ColorByte(background.r), ColorByte(background.g), ColorByte(background.b), ColorByte(background.a)});
}

void DrawRenderer(const Renderer& drawn, const WorldView& view, SDL_Renderer* renderer, SpriteTextures& textures) {
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&drawn)) {
    DrawSprite(*sprite, view, renderer, textures);
    return;
  }
  std::vector<SpriteQuad> quads;
  drawn.CollectQuads(quads);
  DrawSpriteQuads(quads, view.toScreen, 1, renderer, textures);
}

namespace {

void DrawSolid(const Sprite& art, const Affine2& toScreen, Color tint, SDL_Renderer* renderer,
               SpriteTextures& textures) {
  // The pivot is a fraction of the size and becomes the local origin: size 2x4 with pivot (0.5, 0)
  // spans x from -1 to 1 and y from 0 to 4.
  const Rect local{-art.pivot.x * art.size.x, -art.pivot.y * art.size.y, art.size.x, art.size.y};
  const QuadPlacement placement = PlaceQuad(toScreen, local);
  // A plain fill can't be turned, so beyond this small tolerance the white pixel is stretched over
  // the quad and tinted instead.
  if (std::abs(placement.angle) > 1e-3) {
    DrawQuad(renderer, textures.WhitePixel(), nullptr, toScreen, local, tint, false, false, &textures.Turned());
    return;
  }
  // Upright: a blended fill, much cheaper than stretching a texture in the software renderer.
  FillRect(renderer, placement.dest, {ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b), ColorByte(tint.a)},
           SDL_BLENDMODE_BLEND);
}

}  // namespace

void DrawSprite(const SpriteRenderer& sprite, const WorldView& view, SDL_Renderer* renderer, SpriteTextures& textures) {
  if (!sprite.sprite || sprite.color.a <= 0) return;  // nothing to see: neither rasterised nor copied
  const Sprite& art = *sprite.sprite;
  const Affine2 toWorld = sprite.GetTransform().LocalToWorld();
  if (art.solid) {
    DrawSolid(art, view.toScreen * toWorld, sprite.color, renderer, textures);
    return;
  }
  // The lengths of the transformed x and y axes are the scales along them, whatever the rotation.
  // The larger one counts: a sprite scaled 3 by 1 is rasterised for 3, so its long side is not
  // blurred.
  const float scale = std::max(Vec2{toWorld.a, toWorld.b}.Length(), Vec2{toWorld.c, toWorld.d}.Length());
  const SDL_Point raster = RasterSize(art.PixelSize(), view.pixelsPerUnit / kPixelsPerUnit * ScaleStep(scale));
  // The size asked for uses the stepped scale, so a sprite that grows a little can go on using the
  // same texture. A null result skips the sprite for this pass.
  SDL_Texture* texture = textures.Get(art, raster);
  if (!texture) return;
  // Mirroring turns the picture about its pivot.
  const Vec2 pivot{sprite.flipX ? 1 - art.pivot.x : art.pivot.x, sprite.flipY ? 1 - art.pivot.y : art.pivot.y};
  // A mirrored pivot keeps its point of the art at the origin: for width 4 and pivot 0.25, flipX
  // makes the pivot 0.75 and moves the left edge from -1 to -3.
  const Rect local{-pivot.x * art.size.x, -pivot.y * art.size.y, art.size.x, art.size.y};
  DrawQuad(renderer, texture, nullptr, view.toScreen * toWorld, local, sprite.color, sprite.flipX, sprite.flipY,
           &textures.Turned());
}

}  // namespace qe
