// The checksum the content server's "crc" stands for: the CRC-32 (the one of zip and zlib,
// polynomial 0xEDB88320) of the whole bundle file, written as a decimal number ("3735928559").
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace StageUtils {

// The CRC-32 of the bytes.
std::uint32_t Crc32(std::string_view bytes);
// The CRC-32 of the file's bytes, or why it couldn't be read.
qe::Result<std::uint32_t> FileCrc(const std::filesystem::path& file);

// The value of a "crc" text: a decimal number of at most 10 digits within 32 bits; nothing else.
std::optional<std::uint32_t> ParseCrc(std::string_view text);

}  // namespace StageUtils
