// Where downloadable content comes from and goes, for one engine (`engine.System<ContentSettings>()`):
// the content server's base address ("" switches downloads off), the application's identifier, the
// build number, the platform folder, the folder of bundles shipped with the game and the data
// folder's names for downloaded content. The binary fills it before the first scene.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/system.h"
#include "platform/downloaded_content.h"

namespace qe {
class Engine;
}

namespace StageUtils {

struct ContentSettings final : qe::EngineSystem {
  explicit ContentSettings(qe::Engine& /*engine*/) {}

  std::string contentServerUrl;  // "https://…/", ending in "/"
  std::string applicationId;
  std::string buildNumber;
  std::string platformFolder = "android";
  std::filesystem::path streamingAssets;  // holds "<platform>/<name>.bundle"
  std::filesystem::path dataFolder;       // empty: the engine's data folder

  // The names in the data folder that hold downloaded bundles and nothing else.
  static constexpr std::string_view kBundleCacheFolder = quillory::platform::kBundleCacheFolder;
  static constexpr std::string_view kChecksumFile = quillory::platform::kChecksumFile;
};

}  // namespace StageUtils
