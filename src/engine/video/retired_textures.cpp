/*
 * Keeps one list of the living watchers, which join it when constructed and leave when destroyed;
 * Note adds the address to each one's own set.
 */
#include "engine/video/retired_textures.h"

#include <algorithm>
#include <vector>

namespace qe {
namespace {

std::vector<RetiredTextures*>& Watchers() {
  static std::vector<RetiredTextures*> watchers;
  return watchers;
}

}  // namespace

RetiredTextures::RetiredTextures() { Watchers().push_back(this); }

RetiredTextures::~RetiredTextures() { std::erase(Watchers(), this); }

void RetiredTextures::Note(SDL_Texture* texture) {
  for (RetiredTextures* watcher : Watchers()) watcher->retired_.insert(texture);
}

}  // namespace qe
