/*
 * Turns an asset name into a relative JSON path, or nothing when a segment is unusable.
 */
#include "engine/skeleton/skeleton_asset_path.h"

#include <algorithm>
#include <string>

namespace qe {

std::optional<std::filesystem::path> SkeletonAssetPath(std::string_view name) {
  constexpr std::string_view kSuffix = "_SkeletonData";
  constexpr std::string_view kFolder = "Skeletons/";
  if (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
  if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
  if (name.empty() || name.find('\\') != std::string_view::npos) return std::nullopt;
  std::filesystem::path path;
  // The <= lets a trailing slash yield one last empty segment, which is refused: for "a/" start
  // becomes 2, equal to the size. For "a/b" it goes 0, 2, 4 and stops.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
    path /= std::string(segment);
    start = end + 1;
  }
  path += ".json";
  return path;
}

}  // namespace qe
