/*
 * Two scope guards that read the current SDL settings when constructed and write them back when
 * destroyed. They hold plain pointers, so the renderer or texture must outlive its guard.
 */
#include "engine/video/renderer_settings.h"

namespace qe {

TargetSwitch::TargetSwitch(SDL_Renderer* renderer, SDL_Texture* target)
    : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
  SDL_GetRenderDrawColor(renderer, &r_, &g_, &b_, &a_);
  // SDL may refuse the target; drawing would then land on the previous one, so check Switched
  // first.
  switched_ = SDL_SetRenderTarget(renderer, target) == 0;
}

TargetSwitch::~TargetSwitch() {
  SDL_SetRenderTarget(renderer_, previous_);
  SDL_SetRenderDrawColor(renderer_, r_, g_, b_, a_);
}

TextureSettings::TextureSettings(SDL_Texture* texture) : texture_(texture) {
  SDL_GetTextureColorMod(texture, &r_, &g_, &b_);
  SDL_GetTextureAlphaMod(texture, &a_);
  SDL_GetTextureBlendMode(texture, &blend_);
}

TextureSettings::~TextureSettings() {
  SDL_SetTextureColorMod(texture_, r_, g_, b_);
  SDL_SetTextureAlphaMod(texture_, a_);
  SDL_SetTextureBlendMode(texture_, blend_);
}

// 255 is the neutral factor for colour and alpha.
void TextureSettings::CopyAsItIs() {
  SDL_SetTextureColorMod(texture_, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_, 255);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
}

}  // namespace qe
