// Pictures that a document lists and the game picks by exact name (the pack's preview outline, a
// colour's mark).
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace QuilloryApp::ColoringGame {

// The first sprite of `sprites` named exactly `name`, or null.
qe::SpriteRef SpriteByName(std::string_view name, const std::vector<qe::SpriteRef>& sprites);

}  // namespace QuilloryApp::ColoringGame
