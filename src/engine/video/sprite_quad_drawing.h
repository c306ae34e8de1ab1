// Drawing the quads that skeletons, particle bursts and other quad-made renderers and graphics
// describe: each sprite rasterised at the size it covers on screen, the chosen part of it copied.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_quad.h"

namespace qe {

class SpriteTextures;

// `spaceToScreen` takes the quads' space (world or canvas units) to screen pixels; `alpha`
// multiplies every quad's opacity.
void DrawSpriteQuads(const std::vector<SpriteQuad>& quads, const Affine2& spaceToScreen, float alpha,
                     SDL_Renderer* renderer, SpriteTextures& textures);

}  // namespace qe
