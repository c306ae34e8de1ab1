/*
 * Finds what lies under a screen point. Raycast converts the point to world space, asks the
 * interface first and falls back to the front collider from CollidersByDrawingOrder. That function
 * ranks the physics overlaps by what is drawn on top, using a drawing list and a hierarchy order
 * collected anew for the call.
 */
#include "engine/input/raycast.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/drawing_list.h"
#include "engine/render/hierarchy_order.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_raycast.h"

namespace qe {

std::vector<Collider2D*> CollidersByDrawingOrder(Engine& engine, Vec2 worldPoint) {
  std::vector<Collider2D*> colliders = engine.System<Physics2D>().OverlapPointAll(worldPoint);
  // With fewer than two colliders there is nothing to order, which saves collecting the drawing
  // list and the hierarchy.
  if (colliders.size() < 2) return colliders;
  const DrawingList drawing = DrawingList::Collect(engine);
  std::unordered_map<const GameObject*, int> hierarchy;
  const auto objects = ObjectsInHierarchyOrder(engine);
  for (std::size_t i = 0; i < objects.size(); ++i) hierarchy.emplace(objects[i], static_cast<int>(i));

  using Rank = std::pair<int, int>;  // place in the drawing list, place in the hierarchy
  auto rankOf = [&](const Collider2D* collider) {
    const GameObject& object = collider->GetGameObject();
    int drawn = drawing.IndexOf(object.GetComponentInParent<Renderer>());
    // A group drawn only by its children (a framed picture): the topmost of them.
    if (drawn < 0)
      for (const Renderer* child : object.GetComponentsInChildren<Renderer>())
        drawn = std::max(drawn, drawing.IndexOf(child));
    // An object absent from the hierarchy list gets -1 and ranks below listed ones with the same
    // drawing place.
    const auto place = hierarchy.find(&object);
    return Rank{drawn, place == hierarchy.end() ? -1 : place->second};
  };
  std::vector<std::pair<Rank, Collider2D*>> ranked;
  ranked.reserve(colliders.size());
  for (Collider2D* collider : colliders) ranked.emplace_back(rankOf(collider), collider);
  // Pairs compare by drawing place, then hierarchy place, highest first: (5, 7) precedes (5, 2),
  // which precedes (3, 9). The stable sort keeps the physics order for equal ranks, such as two
  // colliders on one object.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < ranked.size(); ++i) colliders[i] = ranked[i].second;
  return colliders;
}

RaycastHit Raycast(Engine& engine, Vec2 screenPoint) {
  RaycastHit hit;
  // Filled in before any hit test, so callers get the world point even when a graphic or nothing
  // is hit.
  hit.worldPoint = Camera::Main(engine).ScreenToWorldPoint(screenPoint);
  if (Graphic* graphic = RaycastInterface(engine, screenPoint)) {
    hit.object = &graphic->GetGameObject();
    hit.graphic = graphic;
    return hit;
  }
  const auto colliders = CollidersByDrawingOrder(engine, hit.worldPoint.Xy());
  if (!colliders.empty()) {
    hit.collider = colliders.front();
    hit.object = &hit.collider->GetGameObject();
  }
  return hit;
}

}  // namespace qe
