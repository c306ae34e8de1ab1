#include "utils/jpeg_size.h"

#include <cstddef>
#include <cstdint>

namespace StageUtils {
namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kStartOfScan = 0xDA;

std::uint8_t Byte(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

std::size_t BigEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<std::size_t>(Byte(bytes, at)) << 8 | Byte(bytes, at + 1);
}

// Start-of-frame markers carry the picture size: C0 to CF, except C4 (Huffman tables), C8 (reserved)
// and CC (arithmetic coding conditions).
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

std::optional<qe::Vec2> JpegSize(std::string_view bytes) {
  if (bytes.size() < 2 || Byte(bytes, 0) != kMarker || Byte(bytes, 1) != kStartOfImage) return std::nullopt;
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (Byte(bytes, at) != kMarker) return std::nullopt;
    const std::uint8_t marker = Byte(bytes, at + 1);
    if (marker == kMarker) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    if (StandsAlone(marker)) continue;
    if (marker == kStartOfScan || at + 2 > bytes.size()) return std::nullopt;
    const std::size_t length = BigEndian16(bytes, at);
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // length (2), sample precision (1), height (2), width (2)
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      const auto height = static_cast<float>(BigEndian16(bytes, at + 3));
      const auto width = static_cast<float>(BigEndian16(bytes, at + 5));
      if (width <= 0 || height <= 0) return std::nullopt;
      return qe::Vec2{width, height};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace StageUtils
