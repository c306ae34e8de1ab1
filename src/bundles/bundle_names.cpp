/*
 * Filters file names through an allow-list of characters and derives bundle names and cache keys
 * from them by plain string work.
 */
#include "bundles/bundle_names.h"

#include <algorithm>

namespace StageUtils {

bool IsSafeBundleFileName(std::string_view fileName) {
  // The `<=` refuses a bare ".bundle", which would leave an empty bundle name.
  if (fileName.size() <= kBundleExtension.size() || !fileName.ends_with(kBundleExtension)) return false;
  if (fileName.front() == '.') return false;
  return std::all_of(fileName.begin(), fileName.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

std::string CacheKeyOf(std::string_view bundleName) { return std::string(bundleName) + "-scene"; }

std::string BundleNameOf(std::string_view fileName) {
  if (fileName.ends_with(kBundleExtension)) fileName.remove_suffix(kBundleExtension.size());
  return std::string(fileName);
}

}  // namespace StageUtils
