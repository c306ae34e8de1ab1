/*
 * Converts between UTF-8 and code points and assigns a script to a code point: shared characters
 * are sorted out first, then a range table is searched, and what neither covers counts as Latin.
 */
#include "engine/video/text_scripts.h"

#include <array>

namespace qe {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct ScriptRange {
  char32_t first, last;
  Script script;
};

// Both ends are inclusive and no two ranges overlap, so the order of the entries does not affect
// the result.
constexpr std::array<ScriptRange, 20> kRanges{{
    {0x0370, 0x03FF, {"Grek", false}}, {0x0400, 0x052F, {"Cyrl", false}}, {0x0590, 0x05FF, {"Hebr", true}},
    {0x0600, 0x06FF, {"Arab", true}},  {0x0750, 0x077F, {"Arab", true}},  {0x08A0, 0x08FF, {"Arab", true}},
    {0x0900, 0x097F, {"Deva", false}}, {0x0980, 0x09FF, {"Beng", false}}, {0x0E00, 0x0E7F, {"Thai", false}},
    {0x1100, 0x11FF, {"Hang", false}}, {0x3040, 0x309F, {"Hira", false}}, {0x30A0, 0x30FF, {"Kana", false}},
    {0x3130, 0x318F, {"Hang", false}}, {0x3400, 0x4DBF, {"Hani", false}}, {0x4E00, 0x9FFF, {"Hani", false}},
    {0xAC00, 0xD7AF, {"Hang", false}}, {0xFB1D, 0xFB4F, {"Hebr", true}},  {0xFB50, 0xFDFF, {"Arab", true}},
    {0xFE70, 0xFEFF, {"Arab", true}},  {0xF900, 0xFAFF, {"Hani", false}},
}};

bool IsShared(char32_t c) {
  if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  return (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || c == 0x00A0 || (c >= 0xFF00 && c <= 0xFF20);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Also keeps the loop below from reading past the end when the text stops in mid-character.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4. 0xC3
    // 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next >> 6) == 0x2;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(valid ? c : kReplacement);
    // After a bad continuation byte just the lead is skipped, so what follows is read afresh: 0xC3
    // 0x41 gives U+FFFD and then "A".
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

// The first byte's high bits tell the length and six bits go into each byte after it: 0xE9 becomes
// 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

Script ScriptOf(char32_t c) {
  if (IsShared(c)) return {nullptr, false};
  for (const ScriptRange& range : kRanges)
    if (c >= range.first && c <= range.last) return range.script;
  return {"Latn", false};
}

}  // namespace qe
