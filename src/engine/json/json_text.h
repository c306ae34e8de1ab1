// Parsing the JSON text of a document the way every reader of the engine needs it: a message that
// says what is wrong and where, numbers beyond a double's range refused like any other bad text,
// and a limit on nesting (the readers walk a document recursively, so a file nested thousands of
// levels deep would otherwise run them out of stack).
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/result.h"

namespace qe {

using JsonDocument = nlohmann::ordered_json;

// Deeper than any scene, prefab or skeleton the game writes (an object in a scene costs two levels
// of its parent's, a skeleton's timeline five).
inline constexpr int kMaxJsonDepth = 200;

struct JsonTextOptions {
  bool allowComments = false;
  // Sees every parse event after the depth check (e.g. to refuse a member named twice); may be empty.
  JsonDocument::parser_callback_t watch;
};

// The document of `text`, or what is wrong with it: "malformed JSON at line 3, column 7: ...",
// "a number beyond the range of a double: '1e999'", "nested deeper than 200 levels".
Result<JsonDocument> ParseJsonText(std::string_view text, const JsonTextOptions& options = {});

}  // namespace qe
