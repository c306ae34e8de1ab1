// What the text shaper needs to know about characters: UTF-8 decoding and each character's writing
// system (ISO 15924 code) and direction. Characters every script shares (spaces, digits,
// punctuation) have no script of their own: they join the stretch they stand in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qe {

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t character);

struct Script {
  const char* code;  // "Latn", "Arab", "Hani", …; null for characters of every script
  bool rightToLeft;
};

Script ScriptOf(char32_t character);

}  // namespace qe
