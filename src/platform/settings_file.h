// Reading the settings files into `AppSettings`.
//
// A file is a JSON object whose members are the fields of `AppSettings` under their own names
// ("storeFlavour" is "none", "android" or "amazon"); a file may leave any of them out. A file that
// can't be read, isn't such an object, names a key we don't know or gives a value of the wrong type
// is refused whole, in one log line, and the values before it stand. A "file://" address with a
// relative path ("file://shelf/") is taken from the assets folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/result.h"
#include "platform/app_settings.h"

namespace quillory::platform {

// Applies the members of one settings document over `settings`; on a refusal `settings` is unchanged.
qe::Status ApplySettingsText(std::string_view text, const std::filesystem::path& assetsFolder, AppSettings& settings);

// The shipped file, then the user's file when there is one; each refusal and each empty address is
// one log line.
void LoadSettings(AppSettings& settings, const std::filesystem::path& assetsFolder,
                  const std::filesystem::path& userFile);

}  // namespace quillory::platform
