// The content server of a test: a loopback server whose content folder is this build's
// (application "com.zarvino.quillory", platform "android", build "7"), bundles and checksum lists
// put on it, and an engine's content settings pointed at it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bundle_maker.h"
#include "bundles/bundle_checksum.h"
#include "bundles/content_settings.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "support/loopback_server.h"

namespace StageUtils::testing {

// Runs frames until `done`, sleeping a little between them so the network can answer, for at most
// 20 s of real time; the frames it ran.
inline int RunUntilInRealTime(qe::Engine& engine, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int frames = 0;
  while (!done() && std::chrono::steady_clock::now() < end) {
    engine.RunFrame();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return frames;
}

class TestContentServer {
 public:
  static constexpr const char* kContentPath = "/com.zarvino.quillory/android/7/";

  explicit TestContentServer(const std::filesystem::path& folder) : site_(folder / "site"), server(site_) {
    std::filesystem::create_directories(ContentFolder());
  }

  std::filesystem::path ContentFolder() const { return site_ / std::string(kContentPath).substr(1); }
  std::string ContentPath(const std::string& file) const { return kContentPath + file; }

  // Puts a bundle on the server; its crc as the list writes it.
  std::string Publish(const std::string& name, const Entries& entries) {
    PackBundle(ContentFolder() / (name + ".bundle"), entries);
    return std::to_string(*FileCrc(ContentFolder() / (name + ".bundle")));
  }
  void PublishList(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = "[";
    for (const auto& [name, crc] : entries)
      text += std::string(text.size() > 1 ? ", " : "") + R"({"name": ")" + name + R"(", "crc": ")" + crc + R"("})";
    qe::testing::WriteFile(ContentFolder() / "checksum.json", text + "]");
  }
  // Points the engine's content settings at the server, with its downloads in `dataFolder`.
  void Configure(qe::Engine& engine, const std::filesystem::path& dataFolder,
                 const std::filesystem::path& streamingAssets = {}) {
    std::filesystem::create_directories(dataFolder);
    auto& settings = engine.System<ContentSettings>();
    settings.contentServerUrl = server.Url("/");
    settings.applicationId = "com.zarvino.quillory";
    settings.buildNumber = "7";
    settings.platformFolder = "android";
    settings.dataFolder = dataFolder;
    settings.streamingAssets = streamingAssets;
  }

 private:
  std::filesystem::path site_;

 public:
  qe::testing::LoopbackServer server;
};

}  // namespace StageUtils::testing
