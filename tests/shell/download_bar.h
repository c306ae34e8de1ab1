// The progress bar template the download tests give the intro and the menu icon: a bar whose child
// "progress" is an image filled to 0.
#pragma once

namespace StageUtils::testing {

inline constexpr const char* kDownloadBarPrefab = R"({"format": 1, "root": {"name": "DownloadBar",
  "components": [{"type": "RectTransform"}],
  "children": [{"name": "progress", "components": [{"type": "RectTransform"}, {"type": "Image", "fillAmount": 0}]}]}})";

}  // namespace StageUtils::testing
