// The versioned bundle cache in the data folder: "<data>/bundles/<cache key>/<crc>.bundle", one
// folder per cache key (bundle name + "-scene") holding the versions of that bundle. A version is
// the CRC-32 its checksum entry gave it when it was downloaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace StageUtils {

class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }
  // Creates the cache folder (and the data folder) if missing.
  qe::Status Prepare() const;
  // The newest cached version of the key, if any.
  std::optional<std::filesystem::path> CachedFile(std::string_view key) const;
  bool Has(std::string_view key) const { return CachedFile(key).has_value(); }
  // Where the version `crc` of the key goes; its folder is created.
  qe::Result<std::filesystem::path> FileFor(std::string_view key, std::uint32_t crc) const;
  // Removes every cached version of the key. Only a key made from a safe bundle name is touched.
  void Evict(std::string_view key) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace StageUtils
