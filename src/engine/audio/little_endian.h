// Reading and writing little-endian integers in byte buffers (the byte order of WAV and Ogg).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qe::little_endian {

// The `Bytes`-byte unsigned value at `offset`; the caller checks that it fits in `bytes`.
template <int Bytes>
std::uint64_t Read(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint64_t value = 0;
  for (int i = Bytes - 1; i >= 0; --i) value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
  return value;
}

template <int Bytes>
void Append(std::vector<std::uint8_t>& out, std::uint64_t value) {
  for (int i = 0; i < Bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace qe::little_endian
