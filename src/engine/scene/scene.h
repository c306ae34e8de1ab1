// A loaded scene: it owns its objects. The engine keeps the active scene and one scene of objects
// kept across scene loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

class Engine;
class GameObject;
class Transform;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return engine_; }

  // A new active root object at the end of the roots.
  GameObject* CreateObject(std::string name);
  std::vector<GameObject*> RootObjects() const;
  // The first object (active or not) whose path from a root matches ("Canvas/Popup/Next").
  GameObject* FindPath(std::string_view path) const;
  // Every live object of the scene, parents before children, in hierarchy order.
  std::vector<GameObject*> AllObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void EraseDestroyed();

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace qe
