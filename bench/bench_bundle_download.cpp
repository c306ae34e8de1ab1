// A 20 MB content bundle served over the loopback interface: downloaded into the cache, checked and
// opened by the game, against `curl` fetching the same file in the same run (`ratio_to_curl`, the
// target is 1.5 or less), and the main thread's longest frame while it happens (`longest_frame_ms`,
// the target is under 8 ms: the download must not stall the game). `transfer_only_ms` is the web
// client's download of the same file without the check and the opening.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bundles/asset_bundle_manager.h"
#include "bundles/bundle_checksum.h"
#include "bundles/bundle_maker.h"
#include "bundles/content_settings.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "engine/web/web_client.h"
#include "support/loopback_server.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kContentPath = "/com.zarvino.quillory/android/7/";

class Owner : public qe::Component {};

// Incompressible art, so the file is as large as its contents.
StageUtils::testing::Entries TwentyMegabyteBundle() {
  auto entries = StageUtils::testing::GoodBundle({"BigStart"});
  std::mt19937_64 random(7);
  for (int i = 0; i < 4; ++i) {
    std::string noise(5 << 20, '\0');
    for (auto& byte : noise) byte = static_cast<char>(random());
    entries["art/noise-" + std::to_string(i) + ".png"] = std::move(noise);
  }
  return entries;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The median of three curl fetches of the address into nowhere.
double CurlSeconds(const std::string& address) {
  std::vector<double> runs;
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    if (std::system(("curl -s -o /dev/null " + address).c_str()) != 0) return 0;
    runs.push_back(SecondsSince(start));
  }
  std::sort(runs.begin(), runs.end());
  return runs[1];
}

// The median of three downloads of the address into a file by the engine's web client, without
// any check: the transfer alone, to tell it from the checking and opening.
double WebClientSeconds(const std::string& address, const std::filesystem::path& file) {
  std::vector<double> runs;
  for (int i = 0; i < 3; ++i) {
    qe::Engine engine;
    const auto start = Clock::now();
    auto request = engine.System<qe::WebClient>().GetToFile(address, file);
    while (!request->IsDone()) {
      engine.RunFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!request->Response().Succeeded()) return 0;
    runs.push_back(SecondsSince(start));
  }
  std::sort(runs.begin(), runs.end());
  return runs[1];
}

void BM_BundleDownloadAndOpen(benchmark::State& state) {
  qe::testing::TempFolder folder;
  const auto content = folder / "site" / std::string(kContentPath).substr(1);
  std::filesystem::create_directories(content);
  StageUtils::testing::PackBundle(content / "big.bundle", TwentyMegabyteBundle());
  const auto crc = std::to_string(*StageUtils::FileCrc(content / "big.bundle"));
  qe::testing::LoopbackServer server(folder / "site");
  const double curl = CurlSeconds(server.Url(std::string(kContentPath) + "big.bundle"));
  if (curl <= 0) return state.SkipWithError("curl could not fetch the bundle");
  const double transfer = WebClientSeconds(server.Url(std::string(kContentPath) + "big.bundle"), folder / "plain.bin");

  double longestFrame = 0;
  std::vector<double> downloads;
  for (auto _ : state) {
    state.PauseTiming();
    const auto data = folder / ("data-" + std::to_string(downloads.size()));
    std::filesystem::create_directories(data);
    qe::testing::WriteFile(data / "checksum.json", R"([{"name": "big.bundle", "crc": ")" + crc + R"("}])");
    qe::ComponentRegistry registry;
    qe::RegisterEngineTypes(registry);
    qe::DocumentSceneSource documents(registry);
    qe::Engine engine;
    engine.SetSceneSource(&documents);
    auto& settings = engine.System<StageUtils::ContentSettings>();
    settings.dataFolder = data;
    StageUtils::AssetBundleManager::url = server.Url(kContentPath);
    auto* owner = engine.CreateObject("Owner")->AddComponent<Owner>();
    bool ended = false;
    bool opened = false;
    state.ResumeTiming();

    const auto start = Clock::now();
    qe::StartRoutine(*owner, StageUtils::AssetBundleManager::DownloadBundle(
                                 "big", {}, [&](const StageUtils::AssetBundlePtr&, bool) { ended = opened = true; },
                                 [&] { ended = true; }));
    while (!ended) {
      const auto frame = Clock::now();
      engine.RunFrame();
      longestFrame = std::max(longestFrame, SecondsSince(frame));
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    downloads.push_back(SecondsSince(start));

    state.PauseTiming();
    if (!opened) return state.SkipWithError("the bundle did not open");
    StageUtils::AssetBundleManager::UnloadActiveBundle();
    state.ResumeTiming();
  }
  std::sort(downloads.begin(), downloads.end());
  const double median = downloads[downloads.size() / 2];
  state.counters["curl_ms"] = curl * 1000;
  state.counters["transfer_only_ms"] = transfer * 1000;
  state.counters["download_and_open_ms"] = median * 1000;
  state.counters["ratio_to_curl"] = median / curl;
  state.counters["longest_frame_ms"] = longestFrame * 1000;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(content / "big.bundle")));
}
BENCHMARK(BM_BundleDownloadAndOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
