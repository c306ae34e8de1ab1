#include "engine/video/canvas_drawing.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/hierarchy_order.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element_frame.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/video/raster_size.h"
#include "engine/video/sprite_quad_drawing.h"
#include "engine/video/sprite_textures.h"
#include "engine/video/text_painter.h"
#include "engine/video/textured_quad.h"

namespace qe {
namespace {

Vec2 PivotOf(const GameObject& object) {
  const auto* rt = object.GetComponent<RectTransform>();
  return rt ? rt->pivot : Vec2{0.5f, 0.5f};
}

}  // namespace

void DrawImage(const Image& image, const ElementFrame& frame, float alpha, SDL_Renderer* renderer,
               SpriteTextures& textures) {
  const float fill = Clamp01(image.fillAmount);
  if (fill <= 0) return;
  const Affine2 toScreen = frame.canvas->CanvasToScreen() * frame.toCanvas;
  Rect area = image.DrawnRect(frame.local, PivotOf(image.GetGameObject()));
  if (area.width <= 0 || area.height <= 0) return;
  const Color tint = image.color.WithAlpha(image.color.a * alpha);
  if (tint.a <= 0) return;  // a transparent touch catcher draws nothing
  SDL_Texture* texture = nullptr;
  if (!image.sprite || image.sprite->solid) {
    texture = textures.WhitePixel();
  } else {
    const Vec2 art = image.sprite->PixelSize();
    if (art.x <= 0 || art.y <= 0) return;
    // The element's own scale (an animation's) is rounded to a step, as for sprites in the scene, so
    // a card that grows or shrinks is rasterised at a few sizes, not at a new one every frame; an
    // unscaled image keeps its exact size.
    const Affine2 canvasToScreen = frame.canvas->CanvasToScreen();
    const float across = area.width * Vec2{canvasToScreen.a, canvasToScreen.b}.Length() / art.x *
                         ScaleStep(Vec2{frame.toCanvas.a, frame.toCanvas.b}.Length());
    const float upwards = area.height * Vec2{canvasToScreen.c, canvasToScreen.d}.Length() / art.y *
                          ScaleStep(Vec2{frame.toCanvas.c, frame.toCanvas.d}.Length());
    texture = textures.Get(*image.sprite, RasterSize(art, std::max(across, upwards)));
  }
  if (!texture) return;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * fill))), height};
  area.width *= fill;
  DrawQuad(renderer, texture, &source, toScreen, area, tint, false, false, &textures.Turned());
}

void DrawCanvasGraphic(const InterfaceGraphic& drawn, SDL_Renderer* renderer, SpriteTextures& textures,
                       TextPainter& texts) {
  const float alpha = CanvasGroup::EffectiveAlpha(drawn.graphic->GetGameObject());
  // A fully transparent group (a hidden popup, a card far off the screen) shows nothing: neither
  // rasterise nor blend it.
  if (alpha <= 0) return;
  if (const auto* image = dynamic_cast<const Image*>(drawn.graphic))
    DrawImage(*image, drawn.frame, alpha, renderer, textures);
  else if (const auto* text = dynamic_cast<const Text*>(drawn.graphic))
    texts.Draw(*text, drawn.frame, alpha);
  else {
    std::vector<SpriteQuad> quads;
    drawn.graphic->CollectQuads(drawn.frame, quads);
    DrawSpriteQuads(quads, drawn.frame.canvas->CanvasToScreen(), alpha, renderer, textures);
  }
}

}  // namespace qe
