// 2D colliders: shapes in their object's local space, for point queries and bounds. No dynamics.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qe {

class Collider2D : public Component {
 public:
  Vec2 offset{};  // shape centre in local units

  // Whether the world point lies inside the shape (edges included).
  bool OverlapPoint(Vec2 world) const;
  // The world-space axis-aligned box around the shape.
  Rect Bounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual bool ContainsLocal(Vec2 local) const = 0;
  virtual std::vector<Vec2> LocalOutline() const = 0;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  bool ContainsLocal(Vec2 local) const override;
  std::vector<Vec2> LocalOutline() const override;
};

class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;  // one closed outline, in order, local units

 protected:
  bool ContainsLocal(Vec2 local) const override;
  std::vector<Vec2> LocalOutline() const override;
};

}  // namespace qe
