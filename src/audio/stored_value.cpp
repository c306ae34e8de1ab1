/*
 * Wraps a bool or float in a fixed binary record and turns it into Base64 text, and reads such
 * text back. Encoding joins a constant prefix, the value bytes and an end byte. Decoding builds no
 * parser: it compares the record with the same prefix, so anything that differs by one byte is
 * refused.
 */
#include "audio/stored_value.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "audio/base64.h"

namespace StageUtils::SoundManager::Audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kHeaderRecord = 0x00;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 0x04;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::uint8_t kPrimitiveBinaryType = 0;
constexpr std::uint8_t kBooleanPrimitive = 1;
constexpr std::uint8_t kSinglePrimitive = 11;
constexpr std::string_view kMemberName = "m_value";

void AppendInt32(Bytes& out, std::int32_t value) {
  // Shifting the unsigned form writes the low byte first on any platform; -1 becomes FF FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void AppendName(Bytes& out, std::string_view name) {
  // The length takes one byte, which is enough for the names used here (7, 13 and 14 characters);
  // a name of 256 or more would have its length cut.
  out.push_back(static_cast<std::uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
}

// Everything before the value: the header, and the class record of a boxed primitive.
Bytes RecordPrefix(std::string_view className, std::uint8_t primitiveType) {
  Bytes out;
  out.push_back(kHeaderRecord);
  AppendInt32(out, 1);   // root id
  AppendInt32(out, -1);  // header id
  AppendInt32(out, 1);   // major version
  AppendInt32(out, 0);   // minor version
  out.push_back(kSystemClassWithMembersAndTypes);
  AppendInt32(out, 1);  // object id
  AppendName(out, className);
  AppendInt32(out, 1);  // member count
  AppendName(out, kMemberName);
  out.push_back(kPrimitiveBinaryType);
  out.push_back(primitiveType);
  return out;
}

const Bytes& BoolPrefix() {
  // Built on first use and then shared by encoding and decoding: 17 header bytes and 34 of class
  // record, 51 in all.
  static const Bytes prefix = RecordPrefix("System.Boolean", kBooleanPrimitive);
  return prefix;
}

const Bytes& FloatPrefix() {
  static const Bytes prefix = RecordPrefix("System.Single", kSinglePrimitive);
  return prefix;
}

std::string Encode(const Bytes& prefix, std::span<const std::uint8_t> value) {
  Bytes record = prefix;
  record.insert(record.end(), value.begin(), value.end());
  record.push_back(kMessageEnd);
  return EncodeBase64(record);
}

// The value bytes of a stored text whose record has this prefix and `valueSize` bytes of value.
std::optional<Bytes> ValueBytes(std::string_view text, const Bytes& prefix, std::size_t valueSize) {
  const auto record = DecodeBase64(text);
  // The exact size, with 1 for the end byte, is checked first, so the comparison and the copy
  // below stay inside the record. For a bool that is 51 + 1 + 1 = 53.
  if (!record || record->size() != prefix.size() + valueSize + 1) return std::nullopt;
  if (!std::equal(prefix.begin(), prefix.end(), record->begin()) || record->back() != kMessageEnd) return std::nullopt;
  const auto begin = record->begin() + static_cast<std::ptrdiff_t>(prefix.size());
  return Bytes(begin, begin + static_cast<std::ptrdiff_t>(valueSize));
}

}  // namespace

std::string EncodeStoredValue(bool value) {
  const std::uint8_t byte = value ? 1 : 0;
  return Encode(BoolPrefix(), std::span(&byte, 1));
}

std::string EncodeStoredValue(float value) {
  Bytes bytes;
  // bit_cast keeps the exact bit pattern, so every float, -0 and NaN included, is stored without
  // rounding.
  AppendInt32(bytes, std::bit_cast<std::int32_t>(value));
  return Encode(FloatPrefix(), bytes);
}

std::optional<bool> DecodeStoredBool(std::string_view text) {
  const auto value = ValueBytes(text, BoolPrefix(), 1);
  if (!value) return std::nullopt;
  // ValueBytes returned exactly one byte, so front() exists.
  return value->front() != 0;
}

std::optional<float> DecodeStoredFloat(std::string_view text) {
  const auto value = ValueBytes(text, FloatPrefix(), 4);
  if (!value) return std::nullopt;
  std::uint32_t bits = 0;
  // Goes from the last byte to the first to undo the low-byte-first order: 00 00 80 3F builds up
  // to 0x3F800000, which is 1.0.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | (*value)[static_cast<std::size_t>(i)];
  return std::bit_cast<float>(bits);
}

}  // namespace StageUtils::SoundManager::Audio
