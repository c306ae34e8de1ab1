// A content server on the loopback interface with this build's content folder, a data folder, the
// game's scene documents with a shipped scene, and an engine that runs frames while a test waits
// in real time for the network.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bundle_maker.h"
#include "bundles/asset_bundle_manager.h"
#include "bundles/bundle_checksum.h"
#include "bundles/bundles_types.h"
#include "bundles/content_settings.h"
#include "bundles/internet_manager.h"
#include "engine/core/log.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "support/chosen_data_folder.h"
#include "support/loopback_server.h"
#include "test_content_server.h"

namespace StageUtils::testing {

// Owns the routines a test starts.
class RoutineOwner : public qe::Component {};

// What a download reported.
struct DownloadReport {
  std::vector<float> progress;
  int completions = 0;
  int failures = 0;
  bool isCached = false;
  AssetBundlePtr bundle;
  bool Ended() const { return completions + failures > 0; }
};

class BundleServerFixture : public ::testing::Test {
 protected:
  static constexpr const char* kContentPath = TestContentServer::kContentPath;

  BundleServerFixture() : content(folder.Path()), server(content.server), chosen(folder / "data") {
    std::filesystem::create_directories(folder / "shipped" / "scenes");
    std::filesystem::create_directories(folder / "streaming" / "android");
    qe::testing::WriteFile(folder / "shipped" / "scenes" / "Shipped.json", BundleScene("ShippedMarker"));
    qe::RegisterEngineTypes(registry);
    registry.Register<BundlesTypes>();
    documents.AddAssetFolder(folder / "shipped");
    engine.SetSceneSource(&documents);
    content.Configure(engine, DataFolder(), folder / "streaming");
    qe::GameObject* keeper = engine.CreateObject("Owner");
    engine.DontDestroyOnLoad(keeper);  // tests load the bundle's scenes, which replace the active one
    owner = keeper->AddComponent<RoutineOwner>();
  }
  ~BundleServerFixture() override {
    AssetBundleManager::UnloadActiveBundle();
    InternetManager::SetNetworkType(InternetManager::NetworkTypes::WiFi);
  }

  std::filesystem::path ContentFolder() const { return content.ContentFolder(); }
  std::filesystem::path DataFolder() const { return folder / "data"; }
  std::string ContentPath(const std::string& file) const { return content.ContentPath(file); }
  std::string Publish(const std::string& name, const Entries& entries) { return content.Publish(name, entries); }
  void PublishList(const std::vector<std::pair<std::string, std::string>>& entries) { content.PublishList(entries); }
  std::string StoredList() const { return qe::testing::ReadFile(DataFolder() / "checksum.json"); }

  void RunUntil(const std::function<bool()>& done) { frames += RunUntilInRealTime(engine, done); }
  // Starts a manager, as the start-up scene does, and waits for its check of the list.
  void StartManager() {
    engine.CreateObject("AssetBundleManager")->AddComponent<AssetBundleManager>();
    engine.RunFrame();
    RunUntil([] { return AssetBundleManager::ChecksumCheckDone(); });
  }
  DownloadReport Download(const std::string& name) {
    auto report = std::make_shared<DownloadReport>();
    qe::StartRoutine(*owner, AssetBundleManager::DownloadBundle(
                                 name, [report](float progress) { report->progress.push_back(progress); },
                                 [report](AssetBundlePtr bundle, bool isCached) {
                                   ++report->completions;
                                   report->bundle = std::move(bundle);
                                   report->isCached = isCached;
                                 },
                                 [report] { ++report->failures; }));
    RunUntil([report] { return report->Ended(); });
    return *report;
  }
  // Every file below the folder but the data folder and the server's, with its contents.
  std::map<std::string, std::string> Outside() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      const auto relative = std::filesystem::relative(entry.path(), folder.Path()).generic_string();
      if (relative.starts_with("data") || relative.starts_with("site") || !entry.is_regular_file()) continue;
      files[relative] = qe::testing::ReadFile(entry.path());
    }
    return files;
  }

  qe::testing::TempFolder folder;
  TestContentServer content;
  qe::testing::LoopbackServer& server;
  qe::testing::ChosenDataFolder chosen;
  qe::ComponentRegistry registry;
  qe::DocumentSceneSource documents{registry};
  qe::Engine engine;
  RoutineOwner* owner = nullptr;
  int frames = 0;
};

}  // namespace StageUtils::testing
