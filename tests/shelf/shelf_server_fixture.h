// A catalogue service on the loopback interface ("/shelf/v3/ios/…" with its pictures under
// "/shelf/v3/images/"), a data folder with a grown-up's file beside the cache, and runs of the game's
// catalogue controller, each in an engine of its own as a new process would be.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "platform/app_settings.h"
#include "platform/recording_device_services.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_names.h"
#include "shelf_test_pictures.h"
#include "support/chosen_data_folder.h"
#include "support/loopback_server.h"

namespace StageUtils::Shelf::testing {

struct TestApp {
  std::string id;
  std::string icon;
  std::string banner;
};

class ShelfServerFixture : public ::testing::Test {
 protected:
  static constexpr const char* kMetadataPath = "/shelf/v3/ios/metadata.en.json";
  static constexpr const char* kContentPath = "/shelf/v3/ios/content.en.json";

  ShelfServerFixture() : server(folder / "site"), chosen(folder / "data") {
    std::filesystem::create_directories(folder / "site" / "shelf" / "v3" / "ios");
    std::filesystem::create_directories(folder / "site" / "shelf" / "v3" / "images");
    std::filesystem::create_directories(folder / "data");
    qe::testing::WriteFile(folder / "data" / "notes.txt", "a grown-up's own file");
    qe::testing::WriteFile(folder / "outside.png", "beside the data folder");
    {
      qe::Preferences prefs(folder / "data");
      prefs.SetInt("comingFromIntro", 1);
      prefs.Save();
    }
    ShelfData::ForgetRun();
    Publish("h1", DefaultApps());
  }
  ~ShelfServerFixture() override { ShelfData::ForgetRun(); }

  static std::vector<TestApp> DefaultApps() {
    return {{"org.kde.gcompris", "org.kde.gcompris-icon.png", "org.kde.gcompris-banner.png"},
            {"org.kde.blinken", "org.kde.blinken-icon.png", "org.kde.blinken-banner.png"},
            {"com.zarvino.quillory", "com.zarvino.quillory-icon.png", "com.zarvino.quillory-banner.png"}};
  }

  std::filesystem::path Site(const std::string& path) const { return folder / "site" / path.substr(1); }
  std::string ImagePath(const std::string& name) const { return "/shelf/v3/images/" + name; }

  // Puts a catalogue on the server: its metadata with `md5`, the content, the badge and every picture.
  void Publish(const std::string& md5, const std::vector<TestApp>& list, const std::string& badge = "badge.png") {
    PublishMetadata(md5, server.Url("/shelf/v3/images"), server.Url(kContentPath));
    nlohmann::json apps = nlohmann::json::array();
    for (const TestApp& app : list) {
      apps.push_back({{"bundleId", app.id},
                      {"title", app.id},
                      {"description", "about " + app.id},
                      {"icon", app.icon},
                      {"banner", app.banner},
                      {"url", "https://example.org/" + app.id}});
      for (const std::string& name : {app.icon, app.banner})
        if (IsPlainImageName(name)) qe::testing::WriteFile(Site(ImagePath(name)), Png(4, 3));
    }
    qe::testing::WriteFile(Site(kContentPath), nlohmann::json{{"badge", badge}, {"apps", apps}}.dump());
    if (IsPlainImageName(badge)) qe::testing::WriteFile(Site(ImagePath(badge)), Png(2, 2));
  }
  void PublishMetadata(const std::string& md5, const std::string& root, const std::string& data) {
    qe::testing::WriteFile(Site(kMetadataPath), nlohmann::json{{"md5", md5}, {"root", root}, {"data", data}}.dump());
  }

  // One run of the game: a new engine whose catalogue controller starts and fetches until it is done
  // (or 20 s of real time). The frames' longest real time is kept, to show the game never waits.
  void Run() {
    StartEngine();
    engine->CreateObject(ShelfData::kObjectName)->AddComponent<ShelfData>();
    engine->RunFrame();
    RunWhile([] { return ShelfData::IsDownloading(); });
    engine->RunFrame();  // the preferences are written at the end of a frame
  }
  // A new engine as a new process has it, its catalogue forgotten, before any controller is made.
  void StartEngine() {
    EndRun();
    ShelfData::ForgetRun();
    log.emplace();
    engine.emplace();
    device = &quillory::platform::RecordingDeviceServices::InstallOn(*engine);
    device->installedApps = installed;
    engine->System<quillory::platform::AppSettings>().shelfServiceUrl = server.Url("/shelf/v3/");
    auto& localization = engine->System<qe::Localization>();
    localization.SetLanguages({{"en", "English"}, {"fr-CA", "French"}});
    localization.SetCurrentLanguageCode(languageCode);
  }
  void RunWhile(const std::function<bool()>& going) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (going() && std::chrono::steady_clock::now() < end) {
      const auto start = std::chrono::steady_clock::now();
      engine->RunFrame();
      longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void EndRun() {
    engine.reset();
    log.reset();
  }

  bool Logged(const std::string& text) const {
    for (const std::string& line : log->Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::filesystem::path ShelfFolder() const { return folder / "data" / "shelf"; }
  // The names in the cache folder.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ShelfFolder(), error))
      names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  }
  std::vector<std::string> FullListing() const {
    std::vector<std::string> names = {"badge.png", "content.en.json"};
    for (const TestApp& app : DefaultApps()) names.insert(names.end(), {app.banner, app.icon});
    std::ranges::sort(names);
    return names;
  }
  // Every file outside the cache folder and the server's, with its contents, "data/prefs.json" aside.
  std::map<std::string, std::string> Outside() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      const auto relative = std::filesystem::relative(entry.path(), folder.Path()).generic_string();
      if (relative.starts_with("site") || relative.starts_with("data/shelf") || relative == "data/prefs.json") continue;
      files[relative] = entry.is_regular_file() ? qe::testing::ReadFile(entry.path()) : "<folder>";
    }
    return files;
  }

  qe::testing::TempFolder folder;
  qe::testing::LoopbackServer server;
  qe::testing::ChosenDataFolder chosen;
  std::vector<std::string> installed;
  std::string languageCode = "en";
  std::optional<qe::LogCapture> log;
  std::optional<qe::Engine> engine;
  quillory::platform::RecordingDeviceServices* device = nullptr;
  std::chrono::steady_clock::duration longestFrame{};
};

}  // namespace StageUtils::Shelf::testing
