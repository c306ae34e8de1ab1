/*
 * Builds a prefab's plan into a scene and returns the first root, or null when the handle is empty
 * or the build gives no roots.
 */
#include "engine/document/prefab.h"

#include "engine/document/document_plan.h"
#include "engine/scene/engine.h"

namespace qe {

const std::string& PrefabRef::Name() const {
  static const std::string kNone;
  return prefab_ ? prefab_->name : kNone;
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  if (!prefab) return nullptr;
  // A parent decides the scene, even when another one is active; the current engine is consulted
  // only without a parent.
  Scene& scene = parent ? parent->GetGameObject().GetScene() : Engine::Current().ActiveScene();
  const auto roots = prefab.Get()->plan.Build(scene, parent);
  return roots.empty() ? nullptr : roots.front();
}

GameObject* Instantiate(const PrefabRef& prefab, Scene& scene) {
  if (!prefab) return nullptr;
  const auto roots = prefab.Get()->plan.Build(scene, nullptr);
  return roots.empty() ? nullptr : roots.front();
}

}  // namespace qe
