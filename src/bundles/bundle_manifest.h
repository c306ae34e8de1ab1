// The manifest of a content bundle ("manifest.json" in the archive): the format version and the
// bundle's scenes in order, the first being the one a caller opens.
//
//   {"format": 1, "scenes": ["StoryForest", "StoryForestEnd"]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace StageUtils {

inline constexpr int kBundleFormat = 1;

struct BundleManifest {
  std::vector<std::string> scenes;
};

// The manifest, or why it is refused: another format, an unknown key, no scenes, or a scene name
// that is not a plain document name (letters, digits, "_" and "-").
qe::Result<BundleManifest> ParseBundleManifest(std::string_view text);

}  // namespace StageUtils
