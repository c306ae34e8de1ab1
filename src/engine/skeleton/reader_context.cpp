/*
 * Checks the JSON values of a skeleton document and converts them to texts, numbers, vectors,
 * colors and sprites. A value that doesn't pass ends in Fail, which throws, so callers can use
 * what they get back without testing it; only Optional answers with null. Nested Scope objects
 * build up the place that Fail puts in front of its message.
 */
#include "engine/skeleton/reader_context.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qe {
namespace {

// Arrays and objects are only named, so a message never carries a whole subtree; numbers, booleans
// and null appear as their JSON text.
std::string Describe(const SkeletonJson& value) {
  if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return value.dump();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

std::string NumberText(float value) {
  char buffer[32];
  // Gives the shortest text that reads back as the same float, so 0.1f appears as 0.1 and not with
  // the extra digits of its exact value.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

// Remembers the length before the step is added, and the destructor cuts back to it. Scopes must
// therefore end in the reverse order of their creation, as local variables do, also when an
// exception passes through.
ReaderContext::Scope::Scope(ReaderContext& context, const std::string& step)
    : context_(context), previousLength_(context.place_.size()) {
  // "bone 'leg'", "rotate" and "[2]" in turn give "bone 'leg', rotate[2]".
  if (!context.place_.empty() && !step.starts_with('[')) context.place_ += ", ";
  context.place_ += step;
}

void ReaderContext::Fail(std::string_view detail) const {
  throw SkeletonFormatError(file_ + ": " + (place_.empty() ? "" : place_ + ": ") + std::string(detail));
}

// Stops at the first unknown member in the object's order; the list of known names is put together
// just for the message.
void ReaderContext::CheckMembers(const SkeletonJson& object, std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (std::string_view name : known) found = found || name == key;
    if (found) continue;
    std::string list;
    for (std::string_view name : known) list += (list.empty() ? "" : ", ") + std::string(name);
    Fail("unknown member " + Quoted(key) + " (known: " + list + ")");
  }
}

// Returns the value it was given, not a copy, so the check can be wrapped around an expression;
// the reference is good as long as the document is.
const SkeletonJson& ReaderContext::Object(const SkeletonJson& value, std::string_view what) const {
  if (!value.is_object()) Fail(std::string(what) + ": expected an object, got " + Describe(value));
  return value;
}

const SkeletonJson& ReaderContext::Array(const SkeletonJson& value, std::string_view what) const {
  if (!value.is_array()) Fail(std::string(what) + ": expected an array, got " + Describe(value));
  return value;
}

const SkeletonJson& ReaderContext::Required(const SkeletonJson& object, std::string_view key) const {
  const SkeletonJson* member = Optional(object, key);
  if (!member) Fail("missing " + Quoted(key));
  // Never null here, as Fail doesn't return.
  return *member;
}

const SkeletonJson* ReaderContext::Optional(const SkeletonJson& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string ReaderContext::Text(const SkeletonJson& value, std::string_view what) const {
  if (!value.is_string()) Fail(std::string(what) + ": expected a text, got " + Describe(value));
  std::string text = value.get<std::string>();
  if (text.empty()) Fail(std::string(what) + " is empty");
  return text;
}

float ReaderContext::Number(const SkeletonJson& value, std::string_view what) const {
  if (!value.is_number()) Fail(std::string(what) + ": expected a number, got " + Describe(value));
  const double number = value.get<double>();
  // Compared as a double, before narrowing: 1e39 is finite as a double but beyond the largest
  // float, about 3.4e38.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
    Fail(std::string(what) + ": " + value.dump() + " is out of range");
  return static_cast<float>(number);
}

float ReaderContext::NumberAtLeast(const SkeletonJson& value, std::string_view what, float minimum) const {
  const float number = Number(value, what);
  // The minimum itself is accepted.
  if (number < minimum) Fail(std::string(what) + " " + NumberText(number) + " is below " + NumberText(minimum));
  return number;
}

Vec2 ReaderContext::Pair(const SkeletonJson& value, std::string_view what) const {
  if (!value.is_array() || value.size() != 2) Fail(std::string(what) + ": expected [x, y], got " + Describe(value));
  return {Number(value[0], what), Number(value[1], what)};
}

Vec2 ReaderContext::Scale(const SkeletonJson& value, std::string_view what) const {
  if (value.is_number()) {
    const float uniform = Number(value, what);
    return {uniform, uniform};
  }
  // Tested here so that the message names both accepted forms; an array of the wrong length is
  // left to Pair.
  if (!value.is_array()) Fail(std::string(what) + ": expected a number or [x, y], got " + Describe(value));
  return Pair(value, what);
}

Color ReaderContext::ColorValue(const SkeletonJson& value) const {
  // Anything but a string becomes an empty text, which isn't well formed and so reaches the last
  // Fail.
  const std::string text = value.is_string() ? value.get<std::string>() : std::string();
  const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  float channels[4] = {1, 1, 1, 1};
  // Steps through digit pairs: i = 1, 3, 5 fill channels 0, 1, 2, and the long form adds i = 7 for
  // alpha, which otherwise stays 1. The two accepted lengths leave an even number of digits, so
  // text[i + 1] exists. In "#ff8000" the pair "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about
  // 0.502.
  for (std::size_t i = 1; wellFormed && i < text.size(); i += 2) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) Fail("color: " + Describe(value) + " is not \"#rrggbb\" or \"#rrggbbaa\"");
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  if (!wellFormed) Fail("color: expected \"#rrggbb\" or \"#rrggbbaa\", got " + Describe(value));
  return {channels[0], channels[1], channels[2], channels[3]};
}

SpriteRef ReaderContext::Image(const SkeletonJson& value) const {
  const std::string name = Text(value, "image");
  // Without a resolver every image counts as missing.
  SpriteRef sprite = images_ ? images_(name) : nullptr;
  if (!sprite) Fail("image " + Quoted(name) + " doesn't exist");
  return sprite;
}

}  // namespace qe
