/*
 * Walks the text one character at a time: the lead byte gives the length, each continuation byte
 * adds six bits, and the finished code point is checked against its limits.
 */
#include "engine/storage/utf8.h"

#include <cstdint>

namespace qe {

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07;
    } else {
      return false;
    }
    // Comes before the loop, which would otherwise read past the end of a cut-off character.
    if (text.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // Indexed by length. C3 A9 gives 0xE9, at least 0x80, and passes; C0 80 gives 0 and fails.
    constexpr std::uint32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallestOfLength[length]) return false;   // overlong form
    if (point >= 0xD800 && point <= 0xDFFF) return false;  // surrogate halves are not characters
    if (point > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

}  // namespace qe
