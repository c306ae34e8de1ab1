/*
 * Reads plain JSON values into C++ ones and fails through the context when the shape or range is
 * wrong. Vectors and colour arrays share ReadNumbers, which checks the length and reads each
 * element with the float kind, while the caller's initial array supplies the defaults for elements
 * left out. Colours may also come as hex text, and enums are matched by name against the type
 * catalog.
 */
#include "engine/document/value_kinds.h"

#include <array>
#include <optional>

namespace qe {
namespace {

// An array of `minCount` to N finite numbers; the rest of `numbers` is left as it was.
template <std::size_t N>
void ReadNumbers(const Json& value, ReadContext& context, std::size_t minCount, std::string_view expected,
                 std::array<float, N>& numbers) {
  // The upper bound also protects the writes below, since `numbers` has room for exactly N
  // elements.
  if (!value.is_array() || value.size() < minCount || value.size() > N) context.Fail(ExpectedButGot(expected, value));
  for (std::size_t i = 0; i < value.size(); ++i) {
    ReadContext::FieldScope scope(context, i);
    numbers[i] = FieldKind<float>::Read(value[i], context);
  }
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text) {
  // With length 7 or 9 the digits after '#' form three or four whole pairs, so the loop below
  // stays inside both the text and the four channels.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 1 and keeps that value when the text has only six digits.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const auto high = HexDigit(text[i * 2 + 1]), low = HexDigit(text[i * 2 + 2]);
    if (!high || !low) return std::nullopt;
    // Two digits give 0 to 255, scaled to 0..1: "80" is 8 * 16 + 0 = 128, or about 0.502. The
    // result needs no range check, unlike the array form.
    channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

constexpr std::string_view kColorForms = "[r, g, b], [r, g, b, a] or \"#RRGGBB\" / \"#RRGGBBAA\"";

}  // namespace

bool FieldKind<bool>::Read(const Json& value, ReadContext& context) {
  if (!value.is_boolean()) context.Fail(ExpectedButGot("true or false", value));
  return value.get<bool>();
}

std::string FieldKind<std::string>::Read(const Json& value, ReadContext& context) {
  if (!value.is_string()) context.Fail(ExpectedButGot("text", value));
  return value.get<std::string>();
}

Vec2 FieldKind<Vec2>::Read(const Json& value, ReadContext& context) {
  std::array<float, 2> xy{};
  ReadNumbers(value, context, 2, "[x, y]", xy);
  return {xy[0], xy[1]};
}

Vec3 FieldKind<Vec3>::Read(const Json& value, ReadContext& context) {
  // The zeros matter for the two-element form: [3, 4] becomes (3, 4, 0).
  std::array<float, 3> xyz{};
  ReadNumbers(value, context, 2, "[x, y] or [x, y, z]", xyz);
  return {xyz[0], xyz[1], xyz[2]};
}

Color FieldKind<Color>::Read(const Json& value, ReadContext& context) {
  if (value.is_string()) {
    if (auto color = ParseHexColor(value.get_ref<const std::string&>())) return *color;
    // Fail does not return, so text never goes on to the array reader.
    context.Fail(ExpectedButGot(kColorForms, value));
  }
  std::array<float, 4> rgba{1, 1, 1, 1};
  ReadNumbers(value, context, 3, kColorForms, rgba);
  // A missing alpha is still 1 here and passes, so value[i] is only reached for an element that is
  // present.
  for (std::size_t i = 0; i < rgba.size(); ++i)
    if (rgba[i] < 0 || rgba[i] > 1) {
      ReadContext::FieldScope scope(context, i);
      context.Fail("a colour channel must lie in 0..1, got " + DescribeJson(value[i]));
    }
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::int64_t ReadEnumValue(const Json& value, ReadContext& context, std::type_index type) {
  const EnumDecl* decl = context.Types().FindEnum(type);
  if (!decl) context.Fail("the enum type of this field is not registered");
  // The match is exact, including case. A value that is not text, even a member's number, falls
  // through to the failure below.
  if (value.is_string())
    for (const auto& [name, number] : decl->values)
      if (name == value.get_ref<const std::string&>()) return number;
  // The list of names is built only on the way to failing, to show the accepted choices.
  std::string names;
  for (const auto& [name, number] : decl->values) names += (names.empty() ? "" : ", ") + name;
  context.Fail(ExpectedButGot("one of " + decl->name + " (" + names + ")", value));
}

// Gives a fallback text where ReadEnumValue would fail, so a field can be described before its
// enum is registered.
std::string EnumKindName(const TypeCatalog& types, std::type_index type) {
  const EnumDecl* decl = types.FindEnum(type);
  return decl ? decl->name : "unregistered enum";
}

}  // namespace qe
