// Where a quarter of a puzzle picture belongs and what it can be picked up by. The quarters of a
// picture are named after their corners; assembled, they meet at the world origin.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace QuilloryApp::PuzzlesGame {

// The place of the quarter named `corner` ("top-left", "top-right", "bottom-left", "bottom-right")
// whose picture is `size` large: half its size towards its corner, (0, 0) for any other name.
qe::Vec2 QuarterEndPosition(std::string_view corner, qe::Vec2 size);
// The outline of `sprite` in its object's own units (its rectangle around the pivot), so that a
// collider made at run time is as large as the picture; no points without a sprite.
std::vector<qe::Vec2> SpriteOutline(const qe::SpriteRef& sprite);

}  // namespace QuilloryApp::PuzzlesGame
