/*
 * Registers enabled colliders with Physics2D and answers point and bounds queries for them. The
 * base class converts between world and local space and applies the offset; the box and the
 * polygon only supply a containment test and an outline, both relative to the offset.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics2d.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace qe {

void Collider2D::OnEnable() { GetEngine().System<Physics2D>().Add(*this); }

void Collider2D::OnDisable() { GetEngine().System<Physics2D>().Remove(*this); }

bool Collider2D::OverlapPoint(Vec2 world) const {
  const Vec2 local = GetTransform().WorldToLocal().Apply(world);
  // The offset is in local units, so it is subtracted only after the point has been transformed.
  return ContainsLocal(local - offset);
}

Rect Collider2D::Bounds() const {
  const Affine2 toWorld = GetTransform().LocalToWorld();
  // Starting from reversed extremes lets the first corner replace both.
  Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (Vec2 corner : LocalOutline()) {
    const Vec2 p = toWorld.Apply(corner + offset);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Still reversed means the outline had no points, as with an empty polygon.
  if (min.x > max.x) return Rect{GetTransform().Position().x, GetTransform().Position().y, 0, 0};
  return Rect::FromMinMax(min, max);
}

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
  const Vec2 h = size / 2;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

bool PolygonCollider2D::ContainsLocal(Vec2 local) const {
  // Even-odd rule; points on an edge count as inside.
  bool inside = false;
  const std::size_t n = points.size();
  // j trails i by one and starts at the last point, which closes the outline. With no points n - 1
  // wraps around, but the loop never runs.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[i], b = points[j];
    const float cross = (b.x - a.x) * (local.y - a.y) - (b.y - a.y) * (local.x - a.x);
    // A cross product near zero only puts the point on the edge's infinite line; the range checks
    // limit it to the segment.
    const bool onSegment = std::abs(cross) <= 1e-6f && local.x >= std::min(a.x, b.x) - 1e-6f &&
                           local.x <= std::max(a.x, b.x) + 1e-6f && local.y >= std::min(a.y, b.y) - 1e-6f &&
                           local.y <= std::max(a.y, b.y) + 1e-6f;
    if (onSegment) return true;
    // The first test skips horizontal edges, so the division is never by zero. For a square from 0
    // to 2 and the point (1, 1), only the edge at x = 2 lies to the right: one flip, inside.
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

std::vector<Vec2> PolygonCollider2D::LocalOutline() const { return points; }

}  // namespace qe
