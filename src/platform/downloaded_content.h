// The names in the data folder that hold downloaded content and nothing else: the content bundles'
// cache, their checksum list and the cross-promotion shelf's cache. Whatever else is there (the
// preferences, the settings, a grown-up's own files when the folder is pointed elsewhere) is never
// downloaded content.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace quillory::platform {

inline constexpr std::string_view kBundleCacheFolder = "bundles";
inline constexpr std::string_view kChecksumFile = "checksum.json";
inline constexpr std::string_view kShelfFolder = "shelf";

inline constexpr std::array<std::string_view, 3> kDownloadedContent = {kBundleCacheFolder, kChecksumFile, kShelfFolder};

// Deletes the downloaded content in `dataFolder`: each of its names with everything under it. A
// symbolic link is deleted as a link; what it points at is left alone. A failure is one log line and
// the rest is still deleted. Returns the number of files, folders and links deleted.
std::uintmax_t ClearDownloadedContent(const std::filesystem::path& dataFolder);

}  // namespace quillory::platform
