// Owning handles for SDL objects: each is released with its own SDL function.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/video/retired_textures.h"

namespace qe {

// One stateless deleter serves every handle: the pointer's type picks the overload, and unique_ptr
// never calls it with null.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  // SDL frees the renderer's remaining textures here too, bypassing the texture overload, so
  // watchers are not told of those.
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const {
    // Noted before destruction, while the address still belongs to this texture and no new one can
    // have it.
    RetiredTextures::Note(texture);
    SDL_DestroyTexture(texture);
  }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace qe
