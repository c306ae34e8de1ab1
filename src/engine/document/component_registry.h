// The component types, records, enums and asset types that documents can use. The engine registers
// its own with `RegisterEngineTypes` (engine_types.h); the game registers its own the same way, or
// lists types that name themselves (document_type.h) in one `Register<A, B, ...>()`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/document/document_type.h"
#include "engine/document/fields.h"
#include "engine/document/type_catalog.h"
#include "engine/scene/game_object.h"

namespace qe {

class ComponentRegistry : public TypeCatalog {
 public:
  // A component type that documents place by `name`. Throws std::logic_error when the name or the
  // type is registered already.
  template <class T>
  Fields<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                  "a placeable component type derives from Component and is default-constructible");
    return Declare<T>(std::move(name), true, [](GameObject& object) -> Component* { return object.AddComponent<T>(); });
  }

  // Each of the types, under the name it declares in `kDocumentType`: a component type (placed, or a
  // base only), a record (any other class), an enum (named by its `DescribeEnum`), or a `TypeList`
  // of such types. Throws std::logic_error as the single registrations do.
  template <class... T>
  requires(sizeof...(T) > 0) void Register() { (RegisterNamed<T>(), ...); }

  // A component type that documents don't place, but whose fields its registered subtypes share
  // (they declare it with `Base<T>()`) and whose references accept them.
  template <class T>
  Fields<T> RegisterAbstract(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from Component");
    return Declare<T>(std::move(name), true, nullptr);
  }

  // A plain struct held by fields, written as a JSON object of its fields.
  template <class T>
  Fields<T> Record(std::string name) {
    static_assert(!std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                  "a record is a default-constructible plain struct");
    return Declare<T>(std::move(name), false, nullptr);
  }

  // An enum, written in documents as the names given here.
  template <class E>
  void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
    static_assert(std::is_enum_v<E>);
    DeclareEnum<E>(std::move(name), values);
  }

  // The name of an asset type, for messages and tools ("Sprite").
  template <class A>
  void Asset(std::string name) {
    AddAssetName(typeid(A), std::move(name));
  }

 private:
  template <class T>
  void RegisterNamed() {
    if constexpr (IsTypeList<T>::value) {
      RegisterList(T{});
    } else if constexpr (std::is_enum_v<T>) {
      const EnumDescription<T> description = DescribeEnum(T{});
      DeclareEnum<T>(std::string(description.name), description.values);
    } else {
      const std::string name(T::kDocumentType.name);
      if constexpr (!std::is_base_of_v<Component, T>)
        Record<T>(name);
      else if constexpr (T::kDocumentType.use == DocumentType::BaseOnly)
        RegisterAbstract<T>(name);
      else
        Register<T>(name);
    }
  }
  template <class... T>
  void RegisterList(TypeList<T...>) {
    (RegisterNamed<T>(), ...);
  }
  template <class T>
  struct IsTypeList : std::false_type {};
  template <class... T>
  struct IsTypeList<TypeList<T...>> : std::true_type {};

  template <class E, class Values>
  void DeclareEnum(std::string name, const Values& values) {
    EnumDecl decl{std::move(name), {}};
    for (const auto& [member, value] : values) decl.values.emplace_back(member, static_cast<std::int64_t>(value));
    AddEnum(typeid(E), std::move(decl));
  }

  template <class T>
  Fields<T> Declare(std::string name, bool isComponent, std::function<Component*(GameObject&)> create) {
    Fields<T> fields(AddType(TypeDecl{std::move(name), typeid(T), isComponent, std::move(create), {}, {}}));
    if constexpr (requires(Fields<T> & declared) { T::Describe(declared); }) T::Describe(fields);
    return fields;
  }
};

}  // namespace qe
