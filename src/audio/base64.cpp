/*
 * Converts between bytes and Base64 text by way of a 24-bit group: three bytes on one side, four
 * characters of 6 bits on the other. The decoder uses a table built from the encoder's alphabet at
 * compile time, so the two can't drift apart.
 */
#include "audio/base64.h"

#include <algorithm>
#include <array>

namespace StageUtils::SoundManager::Audio {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> MakeDecodingTable() {
  std::array<int, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return table;
}

constexpr std::array<int, 256> kDecoding = MakeDecodingTable();

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 53 bytes give 55 / 3 = 18 groups, or 72 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) group = (group << 8) | (k < count ? bytes[i + k] : 0u);
    // A group of count bytes fills count + 1 characters and the rest is padding: the single byte
    // 0x4D makes the group 0x4D0000, which gives 19 and 16, so "TQ==".
    for (std::size_t k = 0; k < 4; ++k)
      text.push_back(k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : kPadding);
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    std::size_t padding = 0;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padding counts only as the third or fourth character of the last group; elsewhere "="
      // falls through to the table and is rejected as unknown.
      if (c == kPadding && last && k >= 2) {
        ++padding;
        group <<= 6;
        continue;
      }
      // The cast keeps bytes above 127 from becoming a negative index where char is signed.
      const int value = kDecoding[static_cast<unsigned char>(c)];
      // The second test rejects a letter after padding, as in "TQ=A".
      if (value == kNotInAlphabet || padding > 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    // The bits that padding leaves over must be zero: each text has one encoding.
    if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) return std::nullopt;
    // "TQ==" has two paddings, so just the top byte, 0x4D, is written; "TR==" leaves 0x1000 in the
    // low bits and was refused above.
    for (std::size_t k = 0; k < 3 - padding; ++k) bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
  }
  return bytes;
}

}  // namespace StageUtils::SoundManager::Audio
