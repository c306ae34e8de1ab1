/*
 * Turns a preference map into a versioned JSON document and back. Each value is wrapped in an
 * object whose single key names its type, so ValueToJson and ValueFromJson must agree on the tags.
 * Parsing is all or nothing: the first bad entry ends it with a message and no map. Types are
 * checked before values are taken out, so a malformed document comes back as a Failure instead of
 * a library exception.
 */
#include "engine/storage/preference_file.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace qe {
namespace {

using Json = nlohmann::json;

constexpr int kFormatVersion = 1;
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kTextTag = "text";

Json FloatToJson(float value) {
  // Widening to double is exact, so narrowing it again gives the same float. Infinity goes the
  // other way and becomes the text 7f800000.
  if (std::isfinite(value)) return static_cast<double>(value);
  char bits[9];
  std::snprintf(bits, sizeof bits, "%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
  return std::string(bits);
}

std::optional<float> FloatFromJson(const Json& json) {
  if (json.is_number()) {
    const double value = json.get<double>();
    // Converting a double beyond the float range is undefined behaviour, so a number like 1e39 is
    // refused first.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
  }
  if (!json.is_string()) return std::nullopt;
  const auto& text = json.get_ref<const std::string&>();
  std::uint32_t bits = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // from_chars accepts short numbers and stops quietly at a stray character. The length test
  // refuses 7f80 and the end test refuses 7f80000g.
  if (text.size() != 8 || failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return std::bit_cast<float>(bits);
}

std::optional<std::int64_t> IntFromJson(const Json& json) {
  // The parser keeps non-negative whole numbers as unsigned, and is_number_integer is true for
  // those too, so this case comes first. It refuses 9223372036854775808, which a plain signed get
  // would turn negative. 3.0 is a floating number to the parser and fits neither case.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  return std::nullopt;
}

Json ValueToJson(const PreferenceValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        // The inner braces are a key and its value, which the library reads as an object: 3
        // becomes {"int": 3}.
        if constexpr (std::is_same_v<T, std::int64_t>) return {{kIntTag, v}};
        if constexpr (std::is_same_v<T, float>) return {{kFloatTag, FloatToJson(v)}};
        if constexpr (std::is_same_v<T, std::string>) return {{kTextTag, v}};
      },
      value);
}

// Reads one {"<type>": value} entry, or says what is wrong with it.
Result<PreferenceValue> ValueFromJson(const Json& entry) {
  // With exactly one member, begin() is the whole entry and the type can't be ambiguous. This also
  // keeps begin() from being read on an empty object.
  if (!entry.is_object() || entry.size() != 1)
    return Failure{"is not an object with exactly one of \"int\", \"float\", \"text\""};
  const std::string& tag = entry.begin().key();
  const Json& json = entry.begin().value();
  if (tag == kIntTag) {
    if (auto value = IntFromJson(json)) return PreferenceValue{*value};
    return Failure{"is not a whole number in the 64-bit range"};
  }
  if (tag == kFloatTag) {
    if (auto value = FloatFromJson(json)) return PreferenceValue{*value};
    return Failure{"is not a number in the float range (or 8 hex digits of its bits)"};
  }
  if (tag == kTextTag) {
    if (json.is_string()) return PreferenceValue{json.get<std::string>()};
    return Failure{"is not a text"};
  }
  // Dumping the tag as JSON quotes and escapes it, so odd characters stay readable in the message.
  return Failure{"has the unknown type " + Json(tag).dump()};
}

}  // namespace

std::string SerializePreferences(const PreferenceMap& values) {
  // A default Json is null; starting from an object makes an empty map come out as {}, which
  // ParsePreferences accepts.
  Json entries = Json::object();
  for (const auto& [key, value] : values) entries[key] = ValueToJson(value);
  const Json document = {{"version", kFormatVersion}, {"values", std::move(entries)}};
  // dump throws on text that isn't valid UTF-8, so keys and texts have to be checked before they
  // get here.
  return document.dump(2) + "\n";
}

Result<PreferenceMap> ParsePreferences(std::string_view document) {
  Json json;
  // A number such as 1e999 is well-formed but throws out_of_range instead of parse_error, hence
  // the two handlers.
  try {
    json = Json::parse(document);
  } catch (const Json::parse_error& e) {
    return Failure{std::string("not valid JSON (byte ") + std::to_string(e.byte) + ")"};
  } catch (const Json::out_of_range&) {
    return Failure{"not valid JSON (a number beyond the range of a double)"};
  }
  if (!json.is_object()) return Failure{"the document is not a JSON object"};
  const auto version = json.find("version");
  if (version == json.end() || !version->is_number_integer()) return Failure{"\"version\" is missing"};
  if (version->get<std::int64_t>() != kFormatVersion)
    return Failure{"\"version\" is " + version->dump() + ", this build reads version " +
                   std::to_string(kFormatVersion)};
  const auto entries = json.find("values");
  if (entries == json.end() || !entries->is_object()) return Failure{"\"values\" is missing or not an object"};
  PreferenceMap read;
  for (const auto& [key, entry] : entries->items()) {
    auto value = ValueFromJson(entry);
    if (!value) return Failure{"the value of " + Json(key).dump() + " " + value.Message()};
    read.emplace(key, std::move(*value));
  }
  return read;
}

}  // namespace qe
