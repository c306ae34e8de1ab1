/*
 * Reads a PNG's dimensions from its first 24 bytes, without decoding the picture.
 */
#include "engine/render/png_size.h"

#include <cstdint>

namespace qe {
namespace {

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast stops bytes of 0x80 and above from sign-extending into the higher bits; bytes 00 00
  // 01 2C give 300.
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<Vec2> PngSize(std::string_view bytes) {
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length, "IHDR", width, height
  // The length test comes first so that substr and both reads below stay inside the data.
  if (bytes.size() < kHeaderEnd || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  if (width == 0 || height == 0) return std::nullopt;
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace qe
