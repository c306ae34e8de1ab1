// What a registered type declares: its fields (name, how to read a value, what kind of value it is),
// its declared bases and, for component types that documents can place, how to add one to an object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/document/document_json.h"

namespace qe {

class BuildContext;
class Component;
class GameObject;
class ReadContext;
class TypeCatalog;

// Stores a value read from a document into its member. `target` is the `Component*` of a component
// field, or the record itself for a field of a record.
using FieldSetter = std::function<void(void* target, const BuildContext& build)>;

struct FieldDecl {
  std::string name;
  // Reads and checks one JSON value (throws DocumentError through the context when it is wrong).
  std::function<FieldSetter(const Json& value, ReadContext& context)> read;
  // What the field holds, in words ("list of Vec2", "reference to Image").
  std::function<std::string(const TypeCatalog& types)> kind;
};

// A component type (placeable when `create` is set, abstract otherwise) or a record type.
struct TypeDecl {
  std::string name;
  std::type_index id;
  bool isComponent = false;
  std::function<Component*(GameObject&)> create;
  std::vector<std::type_index> bases;  // their fields count as the type's own
  std::vector<FieldDecl> fields;       // in declaration order
};

struct EnumDecl {
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> values;  // document name, numeric value
};

}  // namespace qe
