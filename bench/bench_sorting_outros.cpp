// BM_OutroFrame: the frames of a sorting scene's game outro, where the most moves at once (a whole
// train pulling out, rockets taking off), updated and drawn at 1920 × 1080 offscreen. The bot plays
// the scene up to the outro first; then each iteration is one frame of the outro's first 1.5 s (90
// frames: the shortest outro, so the reward popup is never among them), and the slowest of them is
// reported beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/autoplay/autoplay_bot.h"
#include "framework/base_game_controller.h"
#include "offscreen_scene.h"

namespace {

constexpr int kOutroFrames = 90;
constexpr int kMostFramesToTheOutro = 60 * 120;

void BM_OutroFrame(benchmark::State& state, const std::string& scene) {
  quillory::OffscreenScene game;
  if (const qe::Status loaded = game.Open(scene); !loaded) {
    state.SkipWithError(("the scene does not open: " + loaded.Message()).c_str());
    return;
  }
  quillory::AutoplayBot bot(game.engine);
  const auto* controller = game.engine.FindObjectOfType<QuilloryApp::BaseGameController>();
  for (int frame = 0; controller && !controller->baseGameCompleted; ++frame) {
    if (frame == kMostFramesToTheOutro) {
      state.SkipWithError("the bot did not reach the outro");
      return;
    }
    bot.Step();
    game.RunAndDraw();
  }
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.RunAndDraw();
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest;
}

const bool kRegistered = [] {
  for (const char* scene : {"GameSortColorsSpace", "GameSortAmountJungle", "GameSortAmountSea", "GameSortAmountSpace",
                            "GameSortAmountWildWest"})
    benchmark::RegisterBenchmark((std::string("BM_OutroFrame/") + scene).c_str(), BM_OutroFrame, std::string(scene))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kOutroFrames);
  return true;
}();

}  // namespace
