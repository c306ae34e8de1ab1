/*
 * Turns a parsed document into a Plan in two passes. The first walks the object tree, adds objects
 * and components to the plan and copies placed prefabs in, while component entries and overrides
 * are put on pending lists. The second reads the fields of those entries, when every object a
 * reference may name is in place. The reader tracks the current object, component and field as it
 * goes, so that Fail can say where a problem is; Fail doesn't return, and code after it relies on
 * that.
 */
#include "engine/document/document_reader.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/document/value_kinds.h"

namespace qe {
namespace {

constexpr std::string_view kSceneKeys[] = {"format", "objects"};
constexpr std::string_view kPrefabKeys[] = {"format", "root"};
constexpr std::string_view kObjectKeys[] = {"name", "tag", "active", "transform", "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"prefab",    "name",       "tag",      "active",
                                              "transform", "components", "children", "overrides"};
constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled"};
constexpr std::string_view kOverrideKeys[] = {"object", "type"};

// A key that is present with the value null gives a pointer to that null; nullptr means the key is
// missing.
const Json* Member(const Json& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Counts from 1 for people: index 0 is "#1".
std::string Ordinal(std::size_t index) { return "#" + std::to_string(index + 1); }

// Serves a single Read, which moves the plan out. The pending lists point into the caller's
// document, so that must stay alive and unchanged until Read returns. The plan keeps pointers to
// type declarations, so the catalog must outlive the plan.
class DocumentReader final : public ReadContext {
 public:
  DocumentReader(std::string file, const TypeCatalog& types, const AssetResolvers& assets, PrefabProvider& prefabs)
      : ReadContext(types, assets, std::move(file)), prefabs_(prefabs) {}

  Plan Read(const Json& document, DocumentKind kind) {
    ReadHeader(document, kind);
    if (kind == DocumentKind::Scene) {
      // ReadHeader has already refused a document without this key, so the pointer isn't null.
      const Json& objects = *Member(document, "objects");
      if (!objects.is_array()) {
        FieldScope scope(*this, "objects");
        Fail(ExpectedButGot("a list of objects", objects));
      }
      for (std::size_t i = 0; i < objects.size(); ++i) ReadObject(objects[i], -1, "", i);
    } else {
      ReadObject(*Member(document, "root"), -1, "", 0);
    }
    // Fields come second: their references may point at any object of the document.
    for (const PendingComponent& pending : components_) ReadComponentFields(pending);
    // Overrides come last because later field sets win. If a prefab stores 2 in a field and an
    // override gives 5, both sets are in the plan and 5 is stored second.
    for (const PendingOverride& pending : overrides_) ReadOverride(pending);
    return std::move(plan_);
  }

  // Field readers call this during the second pass. The path starts at a root of the document, and
  // the index returned counts within this document's own plan.
  int ObjectAt(std::string_view path) override {
    const int found = FindPath(plan_.roots, path);
    if (found < 0) Fail("no object at '" + std::string(path) + "'");
    return found;
  }

  // Returns the index of the object, not of the component. A subtype of the wanted type is
  // accepted too, so a field that refers to a base type can name an object holding a derived
  // component.
  int ComponentAt(std::string_view path, std::type_index type) override {
    const TypeDecl* wanted = Types().FindComponent(type);
    if (!wanted) Fail("the field refers to a component type that is not registered");
    const int object = ObjectAt(path);
    for (int component : Object(object).components)
      if (Types().IsA(*plan_.components[static_cast<std::size_t>(component)].type, type)) return object;
    Fail("object '" + std::string(path) + "' has no " + wanted->name);
  }

  // Asks for a link through Referenced, not for the content through Contained: a prefab named by a
  // field isn't copied into this plan.
  PrefabLink PrefabNamed(std::string_view name) override {
    auto link = prefabs_.Referenced(name, *this);
    if (!link) Fail("no prefab named '" + std::string(name) + "'");
    return *link;
  }

 private:
  // A component already in the plan whose fields are still unread, with the object path its
  // messages need.
  struct PendingComponent {
    int component;
    const Json* entry;
    std::string objectPath;
  };
  struct PendingOverride {
    int root;
    const Json* entry;
    std::string rootPath;
    std::size_t ordinal;
  };

  PlanObject& Object(int index) { return plan_.objects[static_cast<std::size_t>(index)]; }

  void CheckKeys(const Json& object, std::span<const std::string_view> allowed) {
    for (const auto& [key, value] : object.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail("unknown key '" + key + "'");
  }

  void ReadHeader(const Json& document, DocumentKind kind) {
    if (!document.is_object()) Fail(ExpectedButGot("a document object", document));
    // The version comes first: a newer document may well have keys this engine doesn't know.
    const Json* format = Member(document, "format");
    if (!format) Fail("missing 'format'");
    // The type test runs first, so get is reached with an integer. The value 1.0 is refused as
    // well, because it is parsed as a floating-point number.
    if (!format->is_number_integer() || format->get<std::int64_t>() != kDocumentFormat)
      Fail("unknown format version " + DescribeJson(*format) + " (this engine reads version " +
           std::to_string(kDocumentFormat) + ")");
    const bool scene = kind == DocumentKind::Scene;
    CheckKeys(document, scene ? kSceneKeys : kPrefabKeys);
    const char* body = scene ? "objects" : "root";
    if (!Member(document, body)) Fail("missing '" + std::string(body) + "'");
  }

  // The field scope ends on return, so a caller that checks the text further opens its own scope
  // to have the key named in its message.
  std::string ReadText(const Json& value, std::string_view key) {
    FieldScope scope(*this, key);
    return FieldKind<std::string>::Read(value, *this);
  }

  std::string ReadObjectName(const Json& value) {
    std::string name = ReadText(value, "name");
    // The slash separates the steps of a path, so a name holding one could never be found by
    // FindPath. Siblings may share a name.
    if (name.empty() || name.find('/') != std::string::npos) {
      FieldScope scope(*this, "name");
      Fail("an object name can't be empty or hold '/'");
    }
    return name;
  }

  int ReadObject(const Json& value, int parent, const std::string& parentPath, std::size_t ordinal) {
    // Until the name is known the object goes by its position: the second child of "Menu" is
    // "Menu/#2", then "Menu/Title".
    SetObject(JoinPath(parentPath, Ordinal(ordinal)));
    if (!value.is_object()) Fail(ExpectedButGot("an object", value));
    const Json* prefab = Member(value, "prefab");
    const Json* nameValue = Member(value, "name");
    std::string name = nameValue ? ReadObjectName(*nameValue) : "";
    if (nameValue) SetObject(JoinPath(parentPath, name));
    // Unknown keys are reported before a missing name, so a misspelt "nmae" is named as such.
    CheckKeys(value, prefab ? std::span<const std::string_view>(kInstanceKeys) : kObjectKeys);
    if (!nameValue && !prefab) Fail("missing 'name'");

    // The object enters the plan before its children are read, which keeps parents ahead of
    // children as Build needs. Later code goes through the index, since a reference would dangle
    // when the list grows.
    const int index = prefab ? PlacePrefab(*prefab, parent) : plan_.AddObject(name, parent);
    if (!nameValue) name = Object(index).name;  // an instance keeps its prefab's name unless it has one
    Object(index).name = name;
    const std::string path = JoinPath(parentPath, name);
    SetObject(path);

    // An absent key leaves the value alone: the default for a new object, the prefab's value for
    // an instance. Components and children listed here are added after those the prefab brought.
    if (const Json* tag = Member(value, "tag")) Object(index).tag = ReadText(*tag, "tag");
    if (const Json* active = Member(value, "active")) {
      FieldScope scope(*this, "active");
      Object(index).active = FieldKind<bool>::Read(*active, *this);
    }
    if (const Json* transform = Member(value, "transform")) ReadTransform(*transform, Object(index));
    if (const Json* components = Member(value, "components")) ReadComponents(*components, index, path);
    if (const Json* children = Member(value, "children")) {
      CheckList(*children, "children", "a list of objects");
      for (std::size_t i = 0; i < children->size(); ++i) ReadObject((*children)[i], index, path, i);
    }
    if (const Json* overrides = Member(value, "overrides")) {
      // Reading the children moved the message position down the tree, so it is set back.
      SetObject(path);
      CheckList(*overrides, "overrides", "a list of overrides");
      // Overrides of instances among the children were queued earlier, so where both touch a field
      // the outer instance's value is stored last and wins.
      for (std::size_t i = 0; i < overrides->size(); ++i) overrides_.push_back({index, &(*overrides)[i], path, i});
    }
    return index;
  }

  void CheckList(const Json& value, std::string_view key, std::string_view expected) {
    if (value.is_array()) return;
    FieldScope scope(*this, key);
    Fail(ExpectedButGot(expected, value));
  }

  int PlacePrefab(const Json& value, int parent) {
    const std::string name = ReadText(value, "prefab");
    // The scope stays open during the lookup, so a broken prefab is reported at the "prefab" key
    // that placed it.
    FieldScope scope(*this, "prefab");
    auto prefab = prefabs_.Contained(name, *this);
    if (!prefab) Fail("no prefab named '" + name + "'");
    return plan_.Append(prefab->plan, parent);
  }

  void ReadTransform(const Json& value, PlanObject& object) {
    FieldScope scope(*this, "transform");
    if (!value.is_object()) Fail(ExpectedButGot("an object of position, rotation and scale", value));
    CheckKeys(value, kTransformKeys);
    if (const Json* position = Member(value, "position")) {
      FieldScope field(*this, "position");
      object.position = FieldKind<Vec3>::Read(*position, *this);
    }
    if (const Json* rotation = Member(value, "rotation")) {
      FieldScope field(*this, "rotation");
      object.rotation = FieldKind<float>::Read(*rotation, *this);
    }
    if (const Json* scale = Member(value, "scale")) {
      FieldScope field(*this, "scale");
      object.scale = FieldKind<Vec3>::Read(*scale, *this);
      if (scale->size() == 2) object.scale.z = 1;  // a 2D scale leaves depth alone
    }
  }

  // The registered type named by the entry's "type"; names it in the messages from here on.
  const TypeDecl& ReadComponentType(const Json& entry) {
    const Json* type = Member(entry, "type");
    if (!type) Fail("missing 'type'");
    const std::string typeName = ReadText(*type, "type");
    // Set before the lookup, so that the message about an unknown type carries the name that was
    // written.
    SetComponent(typeName);
    const TypeDecl* decl = Types().FindComponent(typeName);
    if (!decl) Fail("unknown component type");
    return *decl;
  }

  void ReadComponents(const Json& value, int object, const std::string& path) {
    CheckList(value, "components", "a list of components");
    for (std::size_t i = 0; i < value.size(); ++i) {
      const Json& entry = value[i];
      SetComponent(Ordinal(i));
      if (!entry.is_object()) Fail(ExpectedButGot("a component object", entry));
      const TypeDecl* decl = &ReadComponentType(entry);
      // Build calls create without testing it, so a type without one has to be stopped here.
      if (!decl->create) Fail("an abstract component type can't be placed");
      bool enabled = true;
      if (const Json* flag = Member(entry, "enabled")) {
        FieldScope scope(*this, "enabled");
        enabled = FieldKind<bool>::Read(*flag, *this);
      }
      components_.push_back({plan_.AddComponent(object, *decl, enabled), &entry, path});
    }
    SetObject(path);
  }

  void ReadComponentFields(const PendingComponent& pending) {
    const TypeDecl& type = *plan_.components[static_cast<std::size_t>(pending.component)].type;
    SetObject(pending.objectPath);
    SetComponent(type.name);
    AddFieldSet(pending.component, ReadFields(*pending.entry, type, kComponentKeys));
  }

  // Finds a component inside a placed instance and queues new values for it. Without "object" the
  // target is the instance itself.
  void ReadOverride(const PendingOverride& pending) {
    SetObject(pending.rootPath);
    const Json& entry = *pending.entry;
    if (!entry.is_object()) {
      FieldScope list(*this, "overrides");
      FieldScope item(*this, pending.ordinal);
      Fail(ExpectedButGot("an override object", entry));
    }
    int target = pending.root;
    std::string path = pending.rootPath;
    if (const Json* object = Member(entry, "object")) {
      const std::string below = ReadText(*object, "object");
      path = JoinPath(path, below);
      // The search starts below the instance, so its own name isn't part of "object": in the
      // instance "Shop", "Panel/Title" means "Shop/Panel/Title".
      target = FindPath(Object(pending.root).children, below);
      if (target < 0) Fail("no object at '" + path + "' to override");
    }
    SetObject(path);
    const TypeDecl* decl = &ReadComponentType(entry);
    for (int component : Object(target).components)
      if (plan_.components[static_cast<std::size_t>(component)].type == decl) {
        AddFieldSet(component, ReadFields(entry, *decl, kOverrideKeys));
        return;
      }
    Fail("the object has no such component to override");
  }

  // Skips the keys the reader handles itself and takes every other key as a field, so entries need
  // no CheckKeys. Setters keep the order of the file. "enabled" isn't skipped for an override, so
  // there it counts as a field name.
  std::vector<FieldSetter> ReadFields(const Json& entry, const TypeDecl& type, std::span<const std::string_view> skip) {
    std::vector<FieldSetter> setters;
    for (const auto& [key, value] : entry.items()) {
      if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
      FieldScope scope(*this, key);
      const FieldDecl* field = Types().FindField(type, key);
      if (!field) Fail("unknown field");
      setters.push_back(field->read(value, *this));
    }
    return setters;
  }

  void AddFieldSet(int component, std::vector<FieldSetter> setters) {
    // The base is 0 because the indices read here belong to this plan; Append shifts it when the
    // plan is copied into another.
    plan_.fieldSets.push_back({component, 0, std::make_shared<const std::vector<FieldSetter>>(std::move(setters))});
  }

  // The first object along `path` among `candidates` and their descendants, or -1.
  int FindPath(const std::vector<int>& candidates, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (int candidate : candidates) {
      if (Object(candidate).name != head) continue;
      if (slash == std::string_view::npos) return candidate;
      // A failed branch doesn't end the search: with two siblings named "Row", "Row/Icon" is found
      // in the second when the first has no "Icon".
      if (const int found = FindPath(Object(candidate).children, path.substr(slash + 1)); found >= 0) return found;
    }
    return -1;
  }

  PrefabProvider& prefabs_;
  Plan plan_;
  std::vector<PendingComponent> components_;
  std::vector<PendingOverride> overrides_;
};

}  // namespace

Plan ReadDocument(const Json& document, DocumentKind kind, std::string file, const TypeCatalog& types,
                  const AssetResolvers& assets, PrefabProvider& prefabs) {
  return DocumentReader(std::move(file), types, assets, prefabs).Read(document, kind);
}

}  // namespace qe
