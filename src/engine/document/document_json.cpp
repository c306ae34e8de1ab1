/*
 * Words JSON values for error messages and keeps them short.
 */
#include "engine/document/document_json.h"

namespace qe {

std::string DescribeJson(const Json& value) {
  constexpr std::size_t kLongest = 40;
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  std::string text = value.dump();
  // Up to 40 bytes stay whole; longer text keeps its first 40 and gains three dots.
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

std::string ExpectedButGot(std::string_view what, const Json& got) {
  return "expected " + std::string(what) + ", got " + DescribeJson(got);
}

}  // namespace qe
