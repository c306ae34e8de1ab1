/*
 * Keeps an object's components, owning scene and cached active flag in step with the hierarchy.
 * SetActive leads into RefreshActive, which recomputes the flag, runs component hooks only on a
 * change and then descends to the children. MoveToScene carries a whole subtree along.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace qe {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::GetEngine() const { return scene_->GetEngine(); }

bool GameObject::IsDestroyPending() const {
  // One flagged ancestor makes the whole subtree count as pending.
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (t->GetGameObject().destroyPending_) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before registration and activation, so both can already reach the owner.
  c.owner_ = this;
  components_.push_back(std::move(component));
  GetEngine().RegisterComponent(c);
  if (activeInHierarchy_) c.Activate();
}

void GameObject::MoveToScene(Scene& scene) {
  if (scene_ == &scene) return;
  auto owned = scene_->Release(this);
  scene_ = &scene;
  scene.Adopt(std::move(owned));
  for (Transform* child : transform_.Children()) child->GetGameObject().MoveToScene(scene);
}

void GameObject::RefreshActive() {
  const Transform* parent = transform_.Parent();
  // Switching an object on under an inactive parent gives false, equal to the cached flag, so the
  // walk ends without hooks.
  const bool now = activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Indexed, because a hook that adds a component can reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (!components_[i]->destroyPending_) components_[i]->Activate();
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Deactivate();
    GetEngine().NotifyDeactivated(*this);
  }
  // The hooks above may have re-parented or toggled objects; walk the children as they are now.
  const std::vector<Transform*> children = transform_.Children();
  for (Transform* child : children) child->GetGameObject().RefreshActive();
}

}  // namespace qe
