#include "engine/json/json_text.h"

#include <string>

namespace qe {
namespace {

// Thrown from the parser's callback to end the parse of a document nested too deep.
struct TooDeep {};

// What follows `marker` in the library's message, or all of it.
std::string After(const std::string& message, std::string_view marker) {
  const auto at = message.find(marker);
  return at == std::string::npos ? message : message.substr(at + marker.size());
}

}  // namespace

Result<JsonDocument> ParseJsonText(std::string_view text, const JsonTextOptions& options) {
  const JsonDocument::parser_callback_t watch = [&options](int depth, JsonDocument::parse_event_t event,
                                                           JsonDocument& parsed) {
    if (depth > kMaxJsonDepth) throw TooDeep{};
    return !options.watch || options.watch(depth, event, parsed);
  };
  try {
    return JsonDocument::parse(text.begin(), text.end(), watch, true, options.allowComments);
  } catch (const JsonDocument::parse_error& error) {
    // The library's message reads "[json.exception.parse_error.101] parse error at line L, column C: ...".
    return Failure{"malformed JSON at " + After(error.what(), "parse error at ")};
  } catch (const JsonDocument::out_of_range& error) {
    // "[json.exception.out_of_range.406] number overflow parsing '1e999'"
    return Failure{"a number beyond the range of a double: " + After(error.what(), "number overflow parsing ")};
  } catch (const TooDeep&) {
    return Failure{"nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  }
}

}  // namespace qe
