// Kinds of plain values: bool, integers, floating-point numbers, text, Vec2, Vec3, Color and
// registered enums.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/math.h"
#include "engine/document/field_kind.h"

namespace qe {

template <>
struct FieldKind<bool> : CopiedKind<bool> {
  static bool Read(const Json& value, ReadContext& context);
  static std::string Name(const TypeCatalog&) { return "bool"; }
};

// Any integer type; a value outside the type's range is refused.
template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct FieldKind<V> : CopiedKind<V> {
  static V Read(const Json& value, ReadContext& context) {
    if (!value.is_number_integer()) context.Fail(ExpectedButGot("an integer", value));
    const bool fits = value.is_number_unsigned() ? std::in_range<V>(value.get<std::uint64_t>())
                                                 : std::in_range<V>(value.get<std::int64_t>());
    if (!fits) context.Fail(DescribeJson(value) + " is out of range");
    return value.get<V>();
  }
  static std::string Name(const TypeCatalog&) { return "integer"; }
};

template <std::floating_point V>
struct FieldKind<V> : CopiedKind<V> {
  static V Read(const Json& value, ReadContext& context) {
    if (!value.is_number()) context.Fail(ExpectedButGot("a number", value));
    const V number = static_cast<V>(value.get<double>());
    if (!std::isfinite(number)) context.Fail(DescribeJson(value) + " is out of range");
    return number;
  }
  static std::string Name(const TypeCatalog&) { return "number"; }
};

template <>
struct FieldKind<std::string> : CopiedKind<std::string> {
  static std::string Read(const Json& value, ReadContext& context);
  static std::string Name(const TypeCatalog&) { return "text"; }
};

// [x, y]
template <>
struct FieldKind<Vec2> : CopiedKind<Vec2> {
  static Vec2 Read(const Json& value, ReadContext& context);
  static std::string Name(const TypeCatalog&) { return "Vec2"; }
};

// [x, y, z], or [x, y] on z = 0
template <>
struct FieldKind<Vec3> : CopiedKind<Vec3> {
  static Vec3 Read(const Json& value, ReadContext& context);
  static std::string Name(const TypeCatalog&) { return "Vec3"; }
};

// [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA"
template <>
struct FieldKind<Color> : CopiedKind<Color> {
  static Color Read(const Json& value, ReadContext& context);
  static std::string Name(const TypeCatalog&) { return "Color"; }
};

// The numeric value of the enum member named by `value`.
std::int64_t ReadEnumValue(const Json& value, ReadContext& context, std::type_index type);
std::string EnumKindName(const TypeCatalog& types, std::type_index type);

// An enum registered with `ComponentRegistry::Enum`, written as the name of one of its members.
template <class V>
requires std::is_enum_v<V>
struct FieldKind<V> : CopiedKind<V> {
  static V Read(const Json& value, ReadContext& context) {
    return static_cast<V>(ReadEnumValue(value, context, typeid(V)));
  }
  static std::string Name(const TypeCatalog& types) { return EnumKindName(types, typeid(V)); }
};

}  // namespace qe
