/*
 * Keeps a scene's objects in two lists: objects_ owns them in a flat list, while roots_ holds the
 * starting points of the hierarchy in sibling order. Path lookups and full walks begin at roots_
 * and follow the children. Adopt and Release pass ownership between scenes.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace qe {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// Defined here because destroying objects_ needs the complete GameObject type.
Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* object = owned.get();
  objects_.push_back(std::move(owned));
  roots_.push_back(&object->GetTransform());
  return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (Transform* t : roots_) roots.push_back(&t->GetGameObject());
  return roots;
}

GameObject* Scene::FindPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* root : roots_) {
    if (root->GetGameObject().Name() != head) continue;
    if (slash == std::string_view::npos) return &root->GetGameObject();
    // A miss below one root goes on to the next root of the same name.
    if (Transform* found = root->Find(path.substr(slash + 1))) return &found->GetGameObject();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::AllObjects() const {
  std::vector<GameObject*> all;
  // Filled in reverse so that the first root comes off the stack first: A (children B, C) and D
  // come out as A, B, C, D.
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // Leaves out the children of a dead object too.
    if (!t->GetGameObject().IsAlive()) continue;
    all.push_back(&t->GetGameObject());
    stack.insert(stack.end(), t->Children().rbegin(), t->Children().rend());
  }
  return all;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  if (!object->GetTransform().Parent()) roots_.push_back(&object->GetTransform());
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  if (!object->GetTransform().Parent()) std::erase(roots_, &object->GetTransform());
  // The object must belong to this scene, since the iterator found is dereferenced directly.
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
  auto owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::EraseDestroyed() {
  // Leaves roots_ alone, so a destroyed root's transform must have been detached before.
  std::erase_if(objects_, [](const auto& o) { return !o->IsAlive(); });
}

}  // namespace qe
