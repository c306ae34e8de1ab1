// Which interface graphics lie under a screen point. A graphic can be hit when it is a ray-cast
// target, active and enabled, under a shown canvas, not below a canvas group that lets ray-casts
// through, and while interface input is on (EventSystem). Overlay canvases are above camera-space
// ones; then camera-space canvases go by sorting layer; then by the sorting canvas's order; then in
// hierarchy order (later siblings and children on top).
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace qe {

class Engine;
class Graphic;

// Every graphic under the point, topmost first.
std::vector<Graphic*> RaycastInterfaceAll(Engine& engine, Vec2 screenPoint);
// The topmost graphic under the point, or null.
Graphic* RaycastInterface(Engine& engine, Vec2 screenPoint);

}  // namespace qe
