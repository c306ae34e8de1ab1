// The declaration of a registered type's document fields, as returned by `ComponentRegistry`:
//
//   registry.Register<SpriteRenderer>("SpriteRenderer")
//       .Field("color", &SpriteRenderer::color)
//       .Field("sortingOrder", &SpriteRenderer::sortingOrder);
//
// A class whose fields are not public declares them itself in a static `Describe(qe::Fields<T>&)`
// (private with `friend class qe::ComponentRegistry;` if it likes), which registration calls.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/document/container_kinds.h"
#include "engine/document/field_decl.h"
#include "engine/document/reference_kinds.h"
#include "engine/document/value_kinds.h"
#include "engine/scene/component.h"

namespace qe {

// Adds a field to the type; throws std::logic_error for a taken or reserved name.
void AddFieldDecl(TypeDecl& type, FieldDecl field);

template <class T>
class Fields {
 public:
  explicit Fields(TypeDecl& type) : type_(&type) {}

  // What is wrong with a field's value, or nothing when it is good.
  template <class V>
  using Check = std::optional<std::string> (*)(const V&);

  // A field stored in `member`, a data member of T or of a base of T.
  template <class V, class Owner>
  Fields& Field(std::string name, V Owner::*member) {
    return Declare<V>(std::move(name), [member](const Json& value, ReadContext& context) {
      return Setter(member, FieldKind<V>::Read(value, context));
    });
  }
  // The same, for a plain value that must also pass `check`: a document with a value it refuses is
  // refused.
  template <class V, class Owner>
  Fields& Field(std::string name, V Owner::*member, Check<V> check) {
    return Declare<V>(std::move(name), [member, check](const Json& value, ReadContext& context) {
      V read = FieldKind<V>::Read(value, context);
      if (const auto wrong = check(read)) context.Fail(*wrong);
      return Setter(member, std::move(read));
    });
  }

  // A base class of a component type, registered itself (often with `RegisterAbstract`): its fields
  // are this type's too, and a reference to a component of the base accepts this type.
  template <class B>
  Fields& Base() {
    static_assert(std::is_base_of_v<Component, T>, "only component types have bases");
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base of the registered type");
    type_->bases.push_back(typeid(B));
    return *this;
  }

 private:
  template <class V>
  Fields& Declare(std::string name, std::function<FieldSetter(const Json&, ReadContext&)> read) {
    FieldDecl field;
    field.name = std::move(name);
    field.read = std::move(read);
    field.kind = [](const TypeCatalog& types) { return FieldKind<V>::Name(types); };
    AddFieldDecl(*type_, std::move(field));
    return *this;
  }
  // Stores what was read into the member of the object being built.
  template <class V, class Owner, class Prepared>
  static FieldSetter Setter(V Owner::*member, Prepared prepared) {
    static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the registered type or to a base of it");
    return [member, prepared = std::move(prepared)](void* target, const BuildContext& build) {
      FieldKind<V>::Apply(prepared, Target(target).*member, build);
    };
  }
  // Setters get a `Component*` for component fields and the record itself for record fields.
  static T& Target(void* target) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T&>(*static_cast<Component*>(target));
    else
      return *static_cast<T*>(target);
  }

  TypeDecl* type_;
};

}  // namespace qe
