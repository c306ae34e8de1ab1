// Every sorting game scene the game ships ("GameSort*" in the assets' scenes, whichever kinds exist)
// at 1920 × 1080 offscreen.
// BM_SceneLoad: from the load request to the scene's first frame drawn, with every picture rasterised
// for the first time (each repetition starts a fresh engine and video front end, after the demo scene
// was open, as a game comes from another scene).
// BM_GameFrame: one frame, updated and drawn, 3 s into the scene (the first round on the shelf).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "offscreen_scene.h"

namespace {

// The fixture first, as the baseline: the smallest game scene, with a handful of pictures. Then the
// shipped sorting scenes by name.
std::vector<std::string> Scenes() {
  std::vector<std::string> sorting;
  for (const auto& entry : std::filesystem::directory_iterator(quillory::DefaultAssetsFolder() / "scenes")) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".json" && name.starts_with("GameSort")) sorting.push_back(name);
  }
  std::sort(sorting.begin(), sorting.end());
  sorting.insert(sorting.begin(), "FixtureDragAndDrop");
  return sorting;
}

void BM_SceneLoad(benchmark::State& state, const std::string& scene) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<quillory::OffscreenScene>();
    if (const qe::Status opened = game->Open("Demo"); !opened) {
      state.SkipWithError(("no game to start from: " + opened.Message()).c_str());
      return;
    }
    game->RunAndDraw();
    state.ResumeTiming();

    const qe::Status loaded = game->engine.LoadScene(scene);
    game->RunAndDraw();

    state.PauseTiming();
    if (!loaded) {
      state.SkipWithError(("the scene does not open: " + loaded.Message()).c_str());
      return;
    }
    game.reset();
    state.ResumeTiming();
  }
}

void BM_GameFrame(benchmark::State& state, const std::string& scene) {
  quillory::OffscreenScene game;
  if (const qe::Status loaded = game.Open(scene); !loaded) {
    state.SkipWithError(("the scene does not open: " + loaded.Message()).c_str());
    return;
  }
  for (int i = 0; i < 180; ++i) game.RunAndDraw();
  for (auto _ : state) game.RunAndDraw();
}

const bool kRegistered = [] {
  // The game's settings are written on its first frame: not into the user's own data folder.
  qe::SetDataFolder(std::filesystem::temp_directory_path() / "quillory-bench-data");
  const std::vector<std::string> scenes = Scenes();
  for (const std::string& scene : scenes)
    benchmark::RegisterBenchmark(("BM_SceneLoad/" + scene).c_str(), BM_SceneLoad, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
  for (const std::string& scene : scenes)
    benchmark::RegisterBenchmark(("BM_GameFrame/" + scene).c_str(), BM_GameFrame, scene)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
