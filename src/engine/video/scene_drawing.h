// One picture of both scenes: the main camera's background, the drawing list's renderers back to
// front, camera-space canvases among them by sorting layer and order (a canvas goes over the
// renderers of its layer and order, under the later ones), and overlay canvases over everything.
#pragma once

#include <SDL.h>

namespace qe {

class Engine;
class SpriteTextures;
class TextPainter;

void DrawScenes(Engine& engine, SDL_Renderer* renderer, SpriteTextures& textures, TextPainter& texts);

}  // namespace qe
