/*
 * Walks the list in order, skips null entries and stops at the first exact match.
 */
#include "games/coloring/sprite_by_name.h"

namespace QuilloryApp::ColoringGame {

qe::SpriteRef SpriteByName(std::string_view name, const std::vector<qe::SpriteRef>& sprites) {
  for (const auto& sprite : sprites)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

}  // namespace QuilloryApp::ColoringGame
