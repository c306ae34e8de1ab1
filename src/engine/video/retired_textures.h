// Frame records name textures by their address, and a texture destroyed may leave its address to a
// new one with other pixels. Every texture destroyed through our handles is told to each watcher,
// which then knows not to take a call on that address for the call of the last frame.
#pragma once

#include <SDL.h>

#include <unordered_set>

namespace qe {

class RetiredTextures {
 public:
  RetiredTextures();
  ~RetiredTextures();
  RetiredTextures(const RetiredTextures&) = delete;
  RetiredTextures& operator=(const RetiredTextures&) = delete;

  // Tells every watcher that the texture is about to be destroyed.
  static void Note(SDL_Texture* texture);

  // Destroyed since the last Forget.
  bool Contains(SDL_Texture* texture) const { return retired_.contains(texture); }
  bool Empty() const { return retired_.empty(); }
  void Forget() { retired_.clear(); }

 private:
  std::unordered_set<SDL_Texture*> retired_;
};

}  // namespace qe
