/*
 * Keeps downloaded bundles as files named by their crc, in one folder per cache key. No state is
 * held beyond the root folder: each lookup reads the disk again. Keys are checked by IsSafeKey
 * before they become part of a path, so a crafted name can't lead outside the root.
 */
#include "bundles/bundle_cache.h"

#include <system_error>

#include "bundles/bundle_names.h"

namespace StageUtils {
namespace {

// A key is a safe bundle name (without ".bundle") + "-scene".
bool IsSafeKey(std::string_view key) {
  // "forest-scene" is cut to "forest" and tested as "forest.bundle"; a key without the suffix is
  // refused.
  constexpr std::string_view kSuffix = "-scene";
  if (!key.ends_with(kSuffix)) return false;
  key.remove_suffix(kSuffix.size());
  return IsSafeBundleFileName(std::string(key) + std::string(kBundleExtension));
}

}  // namespace

qe::Status BundleCache::Prepare() const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return qe::Failure{folder_.string() + ": " + error.message()};
  return qe::Done{};
}

std::optional<std::filesystem::path> BundleCache::CachedFile(std::string_view key) const {
  if (!IsSafeKey(key)) return std::nullopt;
  std::error_code error;
  std::optional<std::filesystem::path> newest;
  std::filesystem::file_time_type newestTime{};
  // A folder that doesn't exist sets `error` and gives an empty range, so the result is simply no
  // file.
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / key, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != kBundleExtension) continue;
    const auto time = entry.last_write_time(error);
    // The newest is chosen by write time, since a crc says nothing about order.
    if (!newest || time > newestTime) {
      newest = entry.path();
      newestTime = time;
    }
  }
  return newest;
}

qe::Result<std::filesystem::path> BundleCache::FileFor(std::string_view key, std::uint32_t crc) const {
  if (!IsSafeKey(key)) return qe::Failure{"not a bundle cache key: '" + std::string(key) + "'"};
  std::error_code error;
  std::filesystem::create_directories(folder_ / key, error);
  if (error) return qe::Failure{(folder_ / key).string() + ": " + error.message()};
  return folder_ / key / (std::to_string(crc) + std::string(kBundleExtension));
}

void BundleCache::Evict(std::string_view key) const {
  // This guard matters most here, as everything under the resulting path is deleted.
  if (!IsSafeKey(key)) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_ / key, ignored);
}

}  // namespace StageUtils
