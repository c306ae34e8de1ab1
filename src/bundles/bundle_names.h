// Which names from the content server may become file names on the device.
#pragma once

#include <string>
#include <string_view>

namespace StageUtils {

inline constexpr std::string_view kBundleExtension = ".bundle";

// One plain segment of letters, digits, ".", "_" and "-", not starting with "." and ending in
// ".bundle" with something before it. Nothing else from the server is turned into a path.
bool IsSafeBundleFileName(std::string_view fileName);

// The cache key of a bundle: its name (without ".bundle") + "-scene".
std::string CacheKeyOf(std::string_view bundleName);

// The name of a bundle file without its ".bundle".
std::string BundleNameOf(std::string_view fileName);

}  // namespace StageUtils
