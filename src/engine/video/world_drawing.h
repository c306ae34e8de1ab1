// Drawing the scene's renderers through the main camera.
#pragma once

#include <SDL.h>

#include "engine/core/math.h"

namespace qe {

class Engine;
class Renderer;
class SpriteRenderer;
class SpriteTextures;

// How the main camera shows the world on the engine's screen.
struct WorldView {
  Affine2 toScreen;  // world → screen pixels (y down)
  float pixelsPerUnit = 0;
};
WorldView MainCameraView(Engine& engine);

// Fills the picture with the main camera's background colour.
void ClearToBackground(Engine& engine, SDL_Renderer* renderer);

// One renderer of the drawing list (sprite renderers; other kinds draw nothing yet).
void DrawRenderer(const Renderer& drawn, const WorldView& view, SDL_Renderer* renderer, SpriteTextures& textures);

// A sprite renderer: its sprite at its transform (pivot, rotation, scale, flips), tinted by its
// colour. SVG art is rasterised at its size on screen, its scale rounded up by ScaleStep.
void DrawSprite(const SpriteRenderer& sprite, const WorldView& view, SDL_Renderer* renderer, SpriteTextures& textures);

}  // namespace qe
