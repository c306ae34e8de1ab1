// The document format of the preferences file: a JSON object that keeps each value's type.
//
//   {
//     "version": 1,
//     "values": {
//       "music_volume": {"float": 0.8},
//       "rating_score": {"int": 3},
//       "player_name": {"text": "Léa"}
//     }
//   }
//
// Finite floats are written as numbers with enough digits to read back the same bits; infinities
// and NaN, which JSON numbers cannot hold, are written as the 8 hex digits of their IEEE-754 bits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/result.h"

namespace qe {

using PreferenceValue = std::variant<std::int64_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The document for `values` (keys and texts must be valid UTF-8), keys in sorted order.
std::string SerializePreferences(const PreferenceMap& values);

// The values of a document, or for a malformed one the message saying what is wrong and where.
Result<PreferenceMap> ParsePreferences(std::string_view document);

}  // namespace qe
