// Where the skeleton asset of a name lives, below an assets folder's "skeletons" folder. Names keep
// the form the game uses: a trailing "_SkeletonData" and a leading "Skeletons/" are dropped, "/"
// separates folders, and ".json" is added:
//
//   "Skeletons/main-menu/space/skeleton_SkeletonData"  →  skeletons/main-menu/space/skeleton.json
//   "space-final-1-skeleton_SkeletonData"              →  skeletons/space-final-1-skeleton.json
//   "sample-rocket"                                    →  skeletons/sample-rocket.json
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qe {

// The path relative to the "skeletons" folder; null for a name that can't be a file there (empty,
// absolute, with empty, "." or ".." segments, or with a backslash).
std::optional<std::filesystem::path> SkeletonAssetPath(std::string_view name);

}  // namespace qe
