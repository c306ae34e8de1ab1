// UTF-8 validation for the keys and texts that the preferences store as JSON strings.
#pragma once

#include <string_view>

namespace qe {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates and nothing beyond U+10FFFF. The empty text is valid.
bool IsValidUtf8(std::string_view text);

}  // namespace qe
