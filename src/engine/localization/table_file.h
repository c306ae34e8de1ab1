// Reading one file of the built-in localization tables (assets/localization/*.json): JSON of format 1.
// Any other "format" is refused, so that a later change of shape is never misread.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/result.h"

namespace qe {

inline constexpr int kTableFormat = 1;

// The file's JSON object, or "FILE: can't be read", "FILE: malformed JSON: ...",
// "FILE: format 2 isn't known (this reader knows format 1)".
Result<nlohmann::json> ReadTableFile(const std::filesystem::path& path);

}  // namespace qe
