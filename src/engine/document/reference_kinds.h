// Kinds of references, each written as text or null (no reference):
//   Weak<GameObject>, Weak<Transform>   an object, by its path from a root of the document
//                                       ("Canvas/Popup/Next"; in a prefab the root is the prefab's)
//   Weak<T> for a component type T      the first T on the object at that path
//   PrefabRef                           a prefab, by document name ("Balloon")
//   std::shared_ptr<const A>            an asset, by name, through the resolver set for A
// Object and component references inside a prefab point into each copy made of it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/lifetime.h"
#include "engine/document/field_kind.h"
#include "engine/document/prefab.h"

namespace qe {

// Null reads as no reference; anything else must be text.
std::optional<std::string> ReadReferenceName(const Json& value, ReadContext& context, std::string_view expected);
// The object index, or -1 for null.
int ReadObjectReference(const Json& value, ReadContext& context);
int ReadComponentReference(const Json& value, ReadContext& context, std::type_index type);
[[noreturn]] void FailMissingAsset(ReadContext& context, std::string_view name, bool resolverSet);
std::string ComponentKindName(const TypeCatalog& types, std::type_index type);
std::string AssetKindName(const TypeCatalog& types, std::type_index type);

template <>
struct FieldKind<Weak<GameObject>> {
  using Prepared = int;
  static int Read(const Json& value, ReadContext& context) { return ReadObjectReference(value, context); }
  static void Apply(int index, Weak<GameObject>& out, const BuildContext& build) {
    out = index < 0 ? nullptr : &build.Object(index);
  }
  static std::string Name(const TypeCatalog&) { return "reference to an object"; }
};

template <>
struct FieldKind<Weak<Transform>> {
  using Prepared = int;
  static int Read(const Json& value, ReadContext& context) { return ReadObjectReference(value, context); }
  static void Apply(int index, Weak<Transform>& out, const BuildContext& build) {
    out = index < 0 ? nullptr : &build.Object(index).GetTransform();
  }
  static std::string Name(const TypeCatalog&) { return "reference to a transform"; }
};

template <class T>
requires std::is_base_of_v<Component, T>
struct FieldKind<Weak<T>> {
  using Prepared = int;
  static int Read(const Json& value, ReadContext& context) { return ReadComponentReference(value, context, typeid(T)); }
  static void Apply(int index, Weak<T>& out, const BuildContext& build) {
    out = index < 0 ? nullptr : build.Object(index).GetComponent<T>();
  }
  static std::string Name(const TypeCatalog& types) { return ComponentKindName(types, typeid(T)); }
};

template <>
struct FieldKind<PrefabRef> {
  using Prepared = PrefabLink;
  static PrefabLink Read(const Json& value, ReadContext& context) {
    const auto name = ReadReferenceName(value, context, "a prefab name");
    return name ? context.PrefabNamed(*name) : PrefabLink();
  }
  static void Apply(const PrefabLink& link, PrefabRef& out, const BuildContext&) { out = link.Get(); }
  static std::string Name(const TypeCatalog&) { return "prefab"; }
};

template <class A>
struct FieldKind<std::shared_ptr<const A>> : CopiedKind<std::shared_ptr<const A>> {
  static std::shared_ptr<const A> Read(const Json& value, ReadContext& context) {
    const auto name = ReadReferenceName(value, context, "an asset name");
    if (!name) return nullptr;
    auto asset = context.Assets().Resolve<A>(*name);
    if (!asset && !context.Assets().IsBroken<A>(*name)) FailMissingAsset(context, *name, context.Assets().Has<A>());
    return asset;
  }
  static std::string Name(const TypeCatalog& types) { return AssetKindName(types, typeid(A)); }
};

}  // namespace qe
