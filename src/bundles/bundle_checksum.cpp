/*
 * Computes CRC-32 values with zlib, from memory or from a file read in blocks, and parses their
 * decimal text form. Both computations start from zlib's initial value and feed each piece into
 * the running one, so the split doesn't affect the result.
 */
#include "bundles/bundle_checksum.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

namespace StageUtils {

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (!bytes.empty()) {
    // zlib takes the length as a uInt, so larger input goes in pieces of at most 1 GiB; 2.5 GiB
    // takes three calls.
    const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
    bytes.remove_prefix(chunk);
  }
  return static_cast<std::uint32_t>(crc);
}

qe::Result<std::uint32_t> FileCrc(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return qe::Failure{file.string() + ": can't be read"};
  uLong crc = crc32(0L, Z_NULL, 0);
  std::array<char, 256 * 1024> buffer{};
  while (in) {
    in.read(buffer.data(), buffer.size());
    // The last read usually falls short and ends the loop, but gcount still gives its bytes.
    crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(in.gcount()));
  }
  if (in.bad()) return qe::Failure{file.string() + ": can't be read"};
  return static_cast<std::uint32_t>(crc);
}

std::optional<std::uint32_t> ParseCrc(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Ten digits fit in 64 bits, so "4294967296" parses and is then refused as one too large; "12a"
  // fails because parsing stops before the end.
  if (error != std::errc() || end != text.data() + text.size() || value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace StageUtils
