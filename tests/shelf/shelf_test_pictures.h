// Small PNG pictures for the shelf's tests, made here: a real one that decodes, and one whose header
// claims a size that no real catalogue picture has.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace StageUtils::Shelf::testing {

inline void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

inline void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBigEndian(out, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// An RGBA picture of `width` × `height` of one colour; with `withPixels` false only the header and
// an empty pixel chunk, as a file that lies about its size.
inline std::string Png(std::uint32_t width, std::uint32_t height, bool withPixels = true) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header += std::string("\x08\x06\x00\x00\x00", 5);
  PutChunk(out, "IHDR", header);
  std::string rows;
  if (withPixels)
    for (std::uint32_t y = 0; y < height; ++y) rows += '\0' + std::string(width * 4, '\x7f');
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
           static_cast<uLong>(rows.size()));
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", "");
  return out;
}

}  // namespace StageUtils::Shelf::testing
