/*
 * Looks up fields in one JSON object and turns a missing field, a wrong type or a value out of
 * range into a RecipeError that carries the file and the field's full path. The typed readers go
 * through Get and Fail, and nested readers extend the path as they descend. A reader keeps only a
 * reference to its object, so the parsed document must outlive it and its children.
 */
#include "field_reader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "recipe.h"

namespace soundsynth {
namespace {

std::string Format(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

FieldReader::FieldReader(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
  // This runs after the members are set because the message uses them.
  if (!object_.is_object())
    throw RecipeError(file_ + ": " + (path_.empty() ? "the document" : path_) + ": must be an object");
}

std::string FieldReader::FieldName(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void FieldReader::Fail(std::string_view key, const std::string& problem) const {
  throw RecipeError(file_ + ": " + FieldName(key) + ": " + problem);
}

const nlohmann::json& FieldReader::Get(std::string_view key) const {
  auto it = object_.find(key);
  if (it == object_.end()) Fail(key, "is missing");
  return *it;
}

double FieldReader::CheckedNumber(std::string_view key, double min, double max) const {
  const nlohmann::json& value = Get(key);
  if (!value.is_number()) Fail(key, "must be a number");
  const double number = value.get<double>();
  // NaN compares false with both bounds, so it needs the isfinite test.
  if (!std::isfinite(number) || number < min || number > max)
    Fail(key, "must be between " + Format(min) + " and " + Format(max) + " (it is " + Format(number) + ")");
  return number;
}

double FieldReader::Number(std::string_view key, double fallback, double min, double max) const {
  // The fallback is returned without a range check. A field that is present but null does not fall
  // back: it fails as not being a number.
  return Has(key) ? CheckedNumber(key, min, max) : fallback;
}

double FieldReader::RequiredNumber(std::string_view key, double min, double max) const {
  return CheckedNumber(key, min, max);
}

int FieldReader::Integer(std::string_view key, int fallback, int min, int max) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& value = Get(key);
  // A value written as 3.0 is refused, since the JSON library stores it as floating point.
  if (!value.is_number_integer()) Fail(key, "must be a whole number");
  // The range is checked before the cast, so the value fits an int.
  return static_cast<int>(CheckedNumber(key, min, max));
}

bool FieldReader::Boolean(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& value = Get(key);
  if (!value.is_boolean()) Fail(key, "must be true or false");
  return value.get<bool>();
}

std::string FieldReader::Text(std::string_view key, std::string_view fallback) const {
  if (!Has(key)) return std::string(fallback);
  const nlohmann::json& value = Get(key);
  if (!value.is_string()) Fail(key, "must be a text");
  return value.get<std::string>();
}

FieldReader FieldReader::Child(std::string_view key) const { return FieldReader(Get(key), file_, FieldName(key)); }

FieldReader FieldReader::Element(std::string_view key, std::size_t index) const {
  // The index must lie inside the array: at() throws the JSON library's own exception, not a
  // RecipeError. Element 0 of "tracks" is named "tracks[0]".
  return FieldReader(Get(key).at(index), file_, FieldName(key) + "[" + std::to_string(index) + "]");
}

void FieldReader::OnlyFields(std::initializer_list<std::string_view> known) const {
  // The first unknown field throws, so only one is reported per run.
  for (const auto& [key, value] : object_.items())
    if (std::find(known.begin(), known.end(), key) == known.end()) Fail(key, "is not a known field");
}

}  // namespace soundsynth
