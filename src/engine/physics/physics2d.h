// Point queries over the enabled colliders of active objects.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace qe {

class Collider2D;

class Physics2D final : public EngineSystem {
 public:
  explicit Physics2D(Engine&) {}

  // Every collider containing the point, in the order the colliders were enabled.
  std::vector<Collider2D*> OverlapPointAll(Vec2 world) const;
  // The first of those, or null.
  Collider2D* OverlapPoint(Vec2 world) const;
  const std::vector<Collider2D*>& Colliders() const { return colliders_; }

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

 private:
  std::vector<Collider2D*> colliders_;
};

}  // namespace qe
