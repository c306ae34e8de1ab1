// Drawing the interface: the images and texts of every shown canvas, in the interface's drawing order
// (engine/ui/interface_order.h). Alphas are multiplied by the canvas groups above each element.
#pragma once

#include <SDL.h>

#include "engine/ui/element_frame.h"
#include "engine/ui/interface_order.h"

namespace qe {

class Engine;
class Graphic;
class Image;
class SpriteTextures;
class TextPainter;

void DrawCanvasGraphic(const InterfaceGraphic& drawn, SDL_Renderer* renderer, SpriteTextures& textures,
                       TextPainter& texts);

// An image at its element's rectangle (or the part of it that keeps the sprite's aspect), filled from
// the left by its fill amount; without a sprite, its rectangle in plain colour.
void DrawImage(const Image& image, const ElementFrame& frame, float alpha, SDL_Renderer* renderer,
               SpriteTextures& textures);

}  // namespace qe
