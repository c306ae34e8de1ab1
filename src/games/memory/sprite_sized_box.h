// A box collider added while the game runs, the size of the object's own picture: a box left at its
// default 1 × 1 would not match a cell of another size.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp::MemoryGame {

// Adds a box collider that covers the sprite of the object's renderer (its size and pivot, in the
// object's own units); without a sprite the box keeps the engine's default.
qe::BoxCollider2D& AddSpriteSizedBox(qe::GameObject& object);

}  // namespace QuilloryApp::MemoryGame
