/*
 * Scans a surface's alpha bits, and keeps a yes on a texture as a pointer in its SDL user data, so
 * that asking again costs one comparison. The mark fills the texture's only user data slot:
 * storing anything else there would erase it.
 */
#include "engine/video/opaque_pictures.h"

namespace qe {
namespace {

// The user data of every opaque texture: only its address matters.
char opaqueMark;

}  // namespace

bool EveryPixelOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->Amask == 0) return true;
  // The scan reads whole 32-bit pixels; other sizes with alpha count as not opaque.
  if (format->BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & format->Amask) != format->Amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

void MarkOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &opaqueMark); }

bool IsMarkedOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &opaqueMark; }

}  // namespace qe
