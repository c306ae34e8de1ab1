// A scene object: name, tag, active flag, a transform and components.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace qe {

// Represents one node of the scene tree, owning its components and embedding its transform. The
// tree itself lives in the transforms, so searches through children or parents step from transform
// to transform and back to their objects. Component lookups skip components whose destruction is
// pending, and the child searches also leave out inactive branches unless asked. The hierarchy
// flag is a cache, refreshed through RefreshActive when an object is toggled or gets another
// parent.
class Engine;
class Scene;

class GameObject final : public Lifetime {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return *scene_; }
  Engine& GetEngine() const;
  bool IsDestroyPending() const;

  // Ownership stays with the object. On an active object Activate has already run by the time this
  // returns, so anything it needs must come through the constructor arguments.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    Attach(std::move(owned));
    return component;
  }
  // Matches by dynamic_cast, so asking for a base class finds derived components; the earliest
  // attached match wins.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) found.push_back(t);
    return found;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children())
      if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // Starts at this object itself and ignores active flags.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
      if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  void MoveToScene(Scene& scene);
  // Brings the cached hierarchy state of this subtree up to date and runs the hooks it implies.
  void RefreshActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Transform* child : transform_.Children()) child->GetGameObject().CollectInChildren(found, includeInactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  // Starts true because a new object is a root, with no parent that could switch it off.
  bool activeInHierarchy_ = true;
  // Marks this object alone; IsDestroyPending also looks at the ancestors.
  bool destroyPending_ = false;
  // Declared before components_, so on destruction the components go first, while the transform
  // still exists.
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace qe
