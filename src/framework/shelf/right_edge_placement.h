// Where a shelf on the right screen edge stands: its own picture's right side on the edge, and on a
// long phone further left by the difference between the board ("shelfSprite") and its own picture.
#pragma once

#include "engine/scene/game_object.h"

namespace QuilloryApp::Shelf {

// Width of the object's own sprite bounds (0 without a sprite renderer).
float OwnSpriteWidth(const qe::GameObject& shelf);
// The world x of the shelf when it is shown.
float VisibleRightEdgeX(const qe::GameObject& shelf);

}  // namespace QuilloryApp::Shelf
