/*
 * Joins the object lists of the two scenes into one vector, relying on AllObjects for the order
 * within each scene.
 */
#include "engine/render/hierarchy_order.h"

#include "engine/scene/engine.h"

namespace qe {

std::vector<GameObject*> ObjectsInHierarchyOrder(Engine& engine) {
  std::vector<GameObject*> objects = engine.ActiveScene().AllObjects();
  const std::vector<GameObject*> persistent = engine.PersistentScene().AllObjects();
  objects.insert(objects.end(), persistent.begin(), persistent.end());
  return objects;
}

}  // namespace qe
