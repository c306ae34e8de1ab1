// A read and checked document, ready to be built: objects (parents before children), their
// components, and the field values to store, in the order to store them. Prefabs placed in a
// document are copied into its plan, so building needs nothing but the plan.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/document/field_decl.h"

namespace qe {

class GameObject;
class Scene;
class Transform;

struct PlanObject {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{};
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  int parent = -1;
  std::vector<int> children;    // object indices, in order
  std::vector<int> components;  // component indices, in order
};

struct PlanComponent {
  int object;
  const TypeDecl* type;
  bool enabled;
};

// Values for one component, read from a document whose object indices start at `base` in this plan.
struct PlanFieldSet {
  int component;
  int base;
  std::shared_ptr<const std::vector<FieldSetter>> setters;
};

struct Plan {
  std::vector<PlanObject> objects;
  std::vector<PlanComponent> components;
  std::vector<PlanFieldSet> fieldSets;  // later sets override earlier ones
  std::vector<int> roots;

  // A new object, the last child of `parent` (or the last root when it is -1). Returns its index.
  int AddObject(std::string name, int parent);
  int AddComponent(int object, const TypeDecl& type, bool enabled);
  // Copies a plan with a single root (a prefab) as the last child of `parent`; returns the copied root.
  int Append(const Plan& prefab, int parent);

  // Creates the objects in `scene`, the roots as the last children of `parent` when it is given.
  // Objects are created inactive; once every component exists and every field is set, the roots
  // take their saved active flags, so Awake and OnEnable see finished objects. Returns the roots
  // (those still alive: an Awake may destroy objects).
  std::vector<GameObject*> Build(Scene& scene, Transform* parent) const;

 private:
  void Link(int object, int parent);
};

// A prefab document: its name ("Balloon"), its file, and its plan (one root).
struct Prefab {
  std::string name;
  std::string file;
  Plan plan;
};

}  // namespace qe
