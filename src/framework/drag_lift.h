// What the two kinds of draggable share: the lift and turn at pick-up, the lagging follow of the
// finger, and the flight back home.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace QuilloryApp::DragLift {

// Lifts the item a little above its resting scale and turns it: to 0 without a placeholder, else to
// the z part of the item's own world rotation quaternion taken as degrees.
void Lift(qe::GameObject& item, const qe::GameObject* objectOnScene);
// A world move to (position + delta) in x and y, at z = delta z, over 0.2 s.
void Follow(qe::GameObject& item, qe::Vec3 position, qe::Vec3 delta);
// Order 999, then back to `home` (scale, turn, x and y) with ease out-back over the default time for
// the distance; `landed` runs when the move ends.
void ReturnHome(qe::GameObject& item, const qe::GameObject& home, std::function<void()> landed);

}  // namespace QuilloryApp::DragLift
