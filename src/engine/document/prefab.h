// Prefabs: object templates read from `prefabs/NAME.json`, instantiated as often as needed.
#pragma once

#include <memory>
#include <string>

namespace qe {

class GameObject;
class Scene;
class Transform;
struct Prefab;  // a read and checked prefab document (document_plan.h)

// A handle to a prefab, as held by a component field or returned by `DocumentSceneSource::LoadPrefab`.
// Copies share the prefab; an empty handle instantiates nothing.
class PrefabRef {
 public:
  PrefabRef() = default;
  explicit PrefabRef(std::shared_ptr<const Prefab> prefab) : prefab_(std::move(prefab)) {}

  explicit operator bool() const { return prefab_ != nullptr; }
  bool operator==(const PrefabRef&) const = default;
  // The prefab's document name ("Balloon"); empty for an empty handle.
  const std::string& Name() const;
  const Prefab* Get() const { return prefab_.get(); }

 private:
  std::shared_ptr<const Prefab> prefab_;
};

// Creates a copy of the prefab as the last child of `parent` (its root keeps the prefab's local
// position, rotation and scale), or as a root of the current engine's active scene when `parent` is
// null. Every field is set and every reference inside the copy points into the copy before the first
// Awake runs. Returns the new root, or null for an empty handle.
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
// The same, as a new root object of `scene`.
GameObject* Instantiate(const PrefabRef& prefab, Scene& scene);

}  // namespace qe
