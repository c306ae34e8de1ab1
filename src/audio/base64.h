// Base64 text of bytes: the standard alphabet of RFC 4648 with "=" padding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace StageUtils::SoundManager::Audio {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);
// The bytes of a padded Base64 text; empty when the text holds anything else (a wrong character,
// a length that is not a multiple of 4, padding in the middle, or stray bits in the last group).
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace StageUtils::SoundManager::Audio
