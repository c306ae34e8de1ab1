// The topmost thing under a screen point: interface graphics first (interface_raycast.h), then 2D
// colliders by drawing order. A collider takes the place in the drawing list of the renderer on its
// object or on its nearest ancestor; without a drawn one there, that of the topmost drawn renderer
// below its object (a group drawn by its children); colliders with none of these rank lowest; among
// equals the later in hierarchy order is on top.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace qe {

class Collider2D;
class Engine;
class GameObject;
class Graphic;

struct RaycastHit {
  GameObject* object = nullptr;    // null: nothing was hit
  Vec3 worldPoint;                 // the screen point through the main camera, z 0
  Graphic* graphic = nullptr;      // the interface graphic hit, if it was one
  Collider2D* collider = nullptr;  // the collider hit, if it was one

  explicit operator bool() const { return object != nullptr; }
};

RaycastHit Raycast(Engine& engine, Vec2 screenPoint);
// Every enabled collider containing the world point, topmost first.
std::vector<Collider2D*> CollidersByDrawingOrder(Engine& engine, Vec2 worldPoint);

}  // namespace qe
