// The built-in text resource "android-runtime-config": a JSON object whose "appVersionCode" is the
// build number. The build writes it from the project's version (src/CMakeLists.txt: major × 10000 +
// minor × 100 + patch), so the number grows with every release.
#pragma once

#include <string>
#include <string_view>

namespace quillory::platform {

inline constexpr std::string_view kRuntimeConfigName = "android-runtime-config";

// The resource's text.
std::string_view AndroidRuntimeConfig();

// The "appVersionCode" of a config as text (a number or a text in the JSON); "" when the config
// doesn't parse or has no such key.
std::string BuildNumberOf(std::string_view config);

}  // namespace quillory::platform
