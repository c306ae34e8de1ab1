// Reads the fields of one JSON object of a recipe, checking each one, so an error names the file
// and the field ("click.json: tracks[0].envelope.attack: must be between 0.002 and 5").
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace soundsynth {

class FieldReader {
 public:
  // `object` must be a JSON object; `path` is its place in the document ("" for the root).
  FieldReader(const nlohmann::json& object, std::string file, std::string path);

  bool Has(std::string_view key) const { return object_.contains(key); }
  const nlohmann::json& Get(std::string_view key) const;  // the field must be there
  double Number(std::string_view key, double fallback, double min, double max) const;
  double RequiredNumber(std::string_view key, double min, double max) const;
  int Integer(std::string_view key, int fallback, int min, int max) const;
  bool Boolean(std::string_view key, bool fallback) const;
  std::string Text(std::string_view key, std::string_view fallback) const;
  // A reader for the object in field `key`, or for an element of an array field.
  FieldReader Child(std::string_view key) const;
  FieldReader Element(std::string_view key, std::size_t index) const;
  // Refuses any field not in `known` (a misspelt field would otherwise be silently ignored).
  void OnlyFields(std::initializer_list<std::string_view> known) const;

  // The full name of a field of this object, as error messages print it.
  std::string FieldName(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

 private:
  double CheckedNumber(std::string_view key, double min, double max) const;

  const nlohmann::json& object_;
  std::string file_;
  std::string path_;
};

}  // namespace soundsynth
