/*
 * Keeps non-owning pointers to the registered colliders and tests them one by one. Colliders
 * waiting to be destroyed are passed over although still listed.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace qe {

void Physics2D::Add(Collider2D& collider) {
  // Adding twice has no effect, so OverlapPointAll can't report a collider twice.
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) { std::erase(colliders_, &collider); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) const {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : colliders_)
    if (!c->IsDestroyPending() && c->OverlapPoint(world)) hits.push_back(c);
  return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) const {
  // The earliest registered hit wins.
  for (Collider2D* c : colliders_)
    if (!c->IsDestroyPending() && c->OverlapPoint(world)) return c;
  return nullptr;
}

}  // namespace qe
