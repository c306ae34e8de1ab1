// A texture drawn over a rectangle carried to the screen by an affine map. SDL copies a texture into
// an upright rectangle turned about its centre, mirrored on either axis: that covers translation,
// rotation, scale and mirroring; a shear (a non-uniform scale under a rotated parent) is drawn as the
// nearest rotated rectangle.
#pragma once

#include <SDL.h>

#include "engine/core/math.h"

namespace qe {

class TurnedCopies;

struct QuadPlacement {
  SDL_FRect dest{};  // before turning, screen pixels
  double angle = 0;  // degrees, clockwise on the screen, about the centre of `dest`
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Where the texture goes when its left edge lies on `local`'s left side (its right edge with
// `mirrorX`) and its top on `local`'s top (local y grows up), `toScreen` taking local space to screen
// pixels (y down).
QuadPlacement PlaceQuad(const Affine2& toScreen, const Rect& local, bool mirrorX = false, bool mirrorY = false);

// An upright placement within about a pixel of `pixels` (the copied texture's size) becomes exactly that
// size on whole pixels, around the same centre: the software renderer then copies the texture as it
// is instead of scaling it, which is several times faster and looks the same.
void SnapToTexturePixels(QuadPlacement& placement, SDL_Point pixels);

// Copies `source` (null: the whole texture) of the texture there, tinted by `tint` (its alpha
// multiplies the texture's). Nothing for an empty rectangle or a transparent tint. A turned or
// mirrored copy goes on whole pixels, through `turned` when given; an upright copy of a texture marked
// opaque with an opaque tint is not blended.
void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const Affine2& toScreen,
              const Rect& local, Color tint, bool mirrorX = false, bool mirrorY = false,
              TurnedCopies* turned = nullptr);

// A colour channel 0..1 as 0..255.
Uint8 ColorByte(float channel);

}  // namespace qe
