// The colour sorting scenes at 1920 × 1080 offscreen.
// BM_SceneLoad: from the load request to the scene's first frame drawn, with every picture rasterised
// for the first time (each repetition starts a fresh engine and video front end, after the demo scene
// was open, as a game comes from another scene).
// BM_GameFrame: one frame, updated and drawn, 3 s into the scene (the first round on the shelf).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/game_services.h"
#include "audio/long_lived_audio_services.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/video/video_front_end.h"
#include "fixtures/fixtures.h"

namespace {

// The fixture is the baseline: the smallest game scene, with a handful of pictures.
constexpr const char* kScenes[] = {"FixtureDragAndDrop", "GameSortColorsArctic", "GameSortColorsAsia",
                                   "GameSortColorsCity", "GameSortColorsDesert", "GameSortColorsJungle",
                                   "GameSortColorsSea",  "GameSortColorsSpace",  "GameSortColorsWildWest"};

struct Game {
  Game() : services(engine, quillory::DefaultAssetsFolder(), quillory::DefaultSoundsFolder()) {
    quillory::AddFixtures(services);
    engine.System<qe::AudioSystem>().UseBackend(qe::OpenAudioBackend(true));
    CreateLongLivedAudioServices(engine);
    qe::VideoOptions options;
    options.width = 1920;
    options.height = 1080;
    options.headless = true;
    auto opened = qe::VideoFrontEnd::Open(engine, options);
    error = opened.Message();
    if (opened) video = std::move(*opened);
  }
  qe::Engine engine{std::make_unique<qe::VirtualClock>(1.0 / 60)};
  quillory::GameServices services;
  std::string error;
  std::unique_ptr<qe::VideoFrontEnd> video;
};

void BM_SceneLoad(benchmark::State& state, const std::string& scene) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>();
    if (!game->video || !game->engine.LoadScene("Demo")) {
      state.SkipWithError(("no game to start from: " + game->error).c_str());
      return;
    }
    game->engine.RunFrame();
    game->video->Draw();
    state.ResumeTiming();

    const qe::Status loaded = game->engine.LoadScene(scene);
    game->engine.RunFrame();
    game->video->Draw();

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
  Game game;
  const qe::Status loaded = game.video ? game.engine.LoadScene(scene) : qe::Status(qe::Failure{game.error});
  if (!loaded) {
    state.SkipWithError(("the scene does not open: " + loaded.Message()).c_str());
    return;
  }
  for (int i = 0; i < 180; ++i) {
    game.engine.RunFrame();
    game.video->Draw();
  }
  for (auto _ : state) {
    game.engine.RunFrame();
    game.video->Draw();
  }
}

const bool kRegistered = [] {
  // The game's settings are written on its first frame: not into the user's own data folder.
  qe::SetDataFolder(std::filesystem::temp_directory_path() / "quillory-bench-data");
  for (const char* scene : kScenes)
    benchmark::RegisterBenchmark((std::string("BM_SceneLoad/") + scene).c_str(), BM_SceneLoad, std::string(scene))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
  for (const char* scene : kScenes)
    benchmark::RegisterBenchmark((std::string("BM_GameFrame/") + scene).c_str(), BM_GameFrame, std::string(scene))
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
