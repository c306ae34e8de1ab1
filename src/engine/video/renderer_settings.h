// Settings of a renderer and of a texture changed for a moment (to draw into a texture of our own)
// and put back as they were when the guard goes.
#pragma once

#include <SDL.h>

namespace qe {

// Draws into `target` while it lives; then the renderer's target and draw colour are restored.
class TargetSwitch {
 public:
  TargetSwitch(SDL_Renderer* renderer, SDL_Texture* target);
  ~TargetSwitch();
  TargetSwitch(const TargetSwitch&) = delete;
  TargetSwitch& operator=(const TargetSwitch&) = delete;
  bool Switched() const { return switched_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0;
  bool switched_ = false;
};

// Restores a texture's modulation and blending when it goes.
class TextureSettings {
 public:
  explicit TextureSettings(SDL_Texture* texture);
  ~TextureSettings();
  TextureSettings(const TextureSettings&) = delete;
  TextureSettings& operator=(const TextureSettings&) = delete;
  // Copies the texture's own pixels over, without modulation or blending.
  void CopyAsItIs();

 private:
  SDL_Texture* texture_;
  Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
};

}  // namespace qe
