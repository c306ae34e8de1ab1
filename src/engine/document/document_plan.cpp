/*
 * Holds a document as flat lists tied together by indices, and turns them into live objects.
 * AddObject, AddComponent and Append grow the lists while a document is read; Build then runs over
 * them without changing them, so one plan can be built many times. Objects refer to parents,
 * children and components by index, so whatever copies entries between plans has to shift every
 * index.
 */
#include "engine/document/document_plan.h"

#include "engine/document/build_context.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace qe {

void Plan::Link(int object, int parent) {
  objects[static_cast<std::size_t>(object)].parent = parent;
  (parent < 0 ? roots : objects[static_cast<std::size_t>(parent)].children).push_back(object);
}

int Plan::AddObject(std::string name, int parent) {
  const int index = static_cast<int>(objects.size());
  objects.emplace_back().name = std::move(name);
  Link(index, parent);
  return index;
}

int Plan::AddComponent(int object, const TypeDecl& type, bool enabled) {
  const int index = static_cast<int>(components.size());
  components.push_back({object, &type, enabled});
  objects[static_cast<std::size_t>(object)].components.push_back(index);
  return index;
}

// Example: appended to a plan of 5 objects and 2 components, the prefab's object 1 becomes 6 and
// its component 0 becomes 2. The prefab must have a root, as roots.front() is read unchecked.
int Plan::Append(const Plan& prefab, int parent) {
  const int objectBase = static_cast<int>(objects.size());
  const int componentBase = static_cast<int>(components.size());
  for (PlanObject object : prefab.objects) {
    object.parent = object.parent < 0 ? -1 : object.parent + objectBase;
    for (int& child : object.children) child += objectBase;
    for (int& component : object.components) component += componentBase;
    objects.push_back(std::move(object));
  }
  const int root = objectBase + prefab.roots.front();
  Link(root, parent);
  for (PlanComponent component : prefab.components) {
    component.object += objectBase;
    components.push_back(component);
  }
  for (PlanFieldSet set : prefab.fieldSets) {
    set.component += componentBase;
    // The setters are shared with the prefab and keep its own numbering; the shifted base makes up
    // the difference.
    set.base += objectBase;
    fieldSets.push_back(std::move(set));
  }
  return root;
}

std::vector<GameObject*> Plan::Build(Scene& scene, Transform* parent) const {
  std::vector<GameObject*> made(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const PlanObject& plan = objects[i];
    GameObject* object = scene.CreateObject(plan.name);
    if (plan.parent < 0) {
      // The root goes inactive before anything is attached, so children can take their own flags
      // below without waking early.
      object->SetActive(false);
      if (parent) object->GetTransform().SetParent(parent, false);
    } else {
      // Parents come before children in the list, so the parent's entry in made is already filled.
      object->GetTransform().SetParent(&made[static_cast<std::size_t>(plan.parent)]->GetTransform(), false);
      object->SetActive(plan.active);
    }
    object->SetTag(plan.tag);
    object->GetTransform().SetLocalPosition(plan.position);
    object->GetTransform().SetLocalRotation(plan.rotation);
    object->GetTransform().SetLocalScale(plan.scale);
    made[i] = object;
  }
  std::vector<Component*> added(components.size());
  for (std::size_t i = 0; i < components.size(); ++i) {
    added[i] = components[i].type->create(*made[static_cast<std::size_t>(components[i].object)]);
    if (!components[i].enabled) added[i]->SetEnabled(false);
  }
  for (const PlanFieldSet& set : fieldSets) {
    // With base 5, a reference to the document's object 2 means made[7].
    const BuildContext build(made, set.base);
    for (const FieldSetter& setter : *set.setters) setter(added[static_cast<std::size_t>(set.component)], build);
  }
  // An Awake may destroy objects of this very build (at once outside a frame), so hold the roots weakly.
  std::vector<Weak<GameObject>> builtRoots;
  for (int root : roots) builtRoots.emplace_back(made[static_cast<std::size_t>(root)]);
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (GameObject* root = builtRoots[i].Get()) root->SetActive(objects[static_cast<std::size_t>(roots[i])].active);
  std::vector<GameObject*> alive;
  for (const auto& root : builtRoots)
    if (root) alive.push_back(root.Get());
  return alive;
}

}  // namespace qe
