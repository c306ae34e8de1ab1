// The JSON value type of scene and prefab documents, and how values are quoted in messages.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace qe {

// Keys keep their order in the file, so the first problem reported is the first one in the file.
using Json = nlohmann::ordered_json;

// A short form of a value for messages: `"ten"`, `12`, `true`, `null`, `an array`, `an object`.
std::string DescribeJson(const Json& value);

// "expected <what>, got <value>".
std::string ExpectedButGot(std::string_view what, const Json& got);

}  // namespace qe
