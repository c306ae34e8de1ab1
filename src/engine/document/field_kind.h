// How a C++ field type is read from a document and stored. Every kind has:
//
//   using Prepared = ...;   what reading keeps until the objects exist (the value, or an object index)
//   static Prepared Read(const Json& value, ReadContext& context);   checks; fails through the context
//   static void Apply(const Prepared& prepared, V& out, const BuildContext& build);
//   static std::string Name(const TypeCatalog& types);              the kind in words, for messages and tools
//
// Value kinds are in value_kinds.h, lists and maps in container_kinds.h, references to objects,
// components, prefabs and assets in reference_kinds.h. Any other class type is a record: a plain
// struct registered with `ComponentRegistry::Record`, written as a JSON object of its fields.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/document/build_context.h"
#include "engine/document/document_json.h"
#include "engine/document/read_context.h"

namespace qe {

// Reads the fields of a registered record type from a JSON object.
std::vector<FieldSetter> ReadRecordFields(const Json& value, ReadContext& context, std::type_index type);
std::string RecordKindName(const TypeCatalog& types, std::type_index type);

template <class V>
struct FieldKind {
  static_assert(std::is_class_v<V>, "this field type has no document kind");
  using Prepared = std::vector<FieldSetter>;
  static Prepared Read(const Json& value, ReadContext& context) { return ReadRecordFields(value, context, typeid(V)); }
  static void Apply(const Prepared& setters, V& out, const BuildContext& build) {
    for (const FieldSetter& set : setters) set(&out, build);
  }
  static std::string Name(const TypeCatalog& types) { return RecordKindName(types, typeid(V)); }
};

// Kinds whose value is complete once read: storing copies it.
template <class V>
struct CopiedKind {
  using Prepared = V;
  static void Apply(const V& value, V& out, const BuildContext&) { out = value; }
};

}  // namespace qe
