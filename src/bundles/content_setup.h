// What the binary tells the downloadable content before the first scene: where the content server
// is (an empty address switches downloads off), who the game is, the build, whether the network
// can be reached, and the web client's user agent and file root.
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/engine.h"

namespace StageUtils {

struct ContentConfig {
  std::string contentServerUrl;        // from the settings: "https://…/", or "" for no downloads
  std::string applicationId;           // from the settings
  std::string buildNumber;             // from the native bindings; "" uses the manager's test build number
  std::string version;                 // the game's version, for the user agent
  std::filesystem::path assetsFolder;  // "file://" reads stay inside it; shipped bundles in its "bundles/"
  bool offline = false;
};

void PrepareContent(qe::Engine& engine, const ContentConfig& config);

}  // namespace StageUtils
