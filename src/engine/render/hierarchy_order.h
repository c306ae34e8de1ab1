// The order of objects in the hierarchy: depth first, parents before children, siblings in order;
// the active scene first, then the persistent one. Ties in drawing and ray-casts follow it.
#pragma once

#include <vector>

namespace qe {

class Engine;
class GameObject;

// Every live object (active or not) of both scenes, in hierarchy order.
std::vector<GameObject*> ObjectsInHierarchyOrder(Engine& engine);

}  // namespace qe
