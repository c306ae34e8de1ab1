// The colouring scene at 1920 × 1080 offscreen.
// BM_GameFrame/coloring: one frame, updated and drawn, in the busiest moment of the game: the picture
// finished, its skeleton playing, the reward popup swinging in over the rising balloons. The bot
// colours the picture first. The scene is "GameColoring" in the session's pack (Space unless
// changed); a build without it measures the fixture's picture instead (the label says which).
#include <benchmark/benchmark.h>

#include <string>

#include "app/autoplay/autoplay_bot.h"
#include "offscreen_scene.h"
#include "session/game_manager.h"

namespace {

constexpr int kPlayFrames = 12000;  // the bot's budget for colouring the picture
constexpr int kAfterReward = 30;    // the popup's buttons are on their way in, the balloons rising

void BM_GameFrameColoring(benchmark::State& state) {
  quillory::OffscreenScene game;
  std::string scene = "GameColoring";
  const QuilloryHelpers::Pack pack = QuilloryHelpers::GameManager::GetCurrentPack();
  if (!game.Open(scene)) {
    scene = "FixtureColoring";
    QuilloryHelpers::GameManager::SetCurrentPack(QuilloryHelpers::Pack::None);  // the fixture's picture
    if (const qe::Status loaded = game.engine.LoadScene(scene); !loaded) {
      state.SkipWithError(("the scene does not open: " + loaded.Message()).c_str());
      return;
    }
  }
  state.SetLabel(scene);
  quillory::AutoplayBot bot(game.engine);
  for (int i = 0; i < kPlayFrames && !bot.RewardShown(); ++i) {
    bot.Step();
    game.RunAndDraw();
  }
  if (!bot.RewardShown()) {
    state.SkipWithError("the bot did not finish the picture");
    return;
  }
  for (int i = 0; i < kAfterReward; ++i) game.RunAndDraw();
  for (auto _ : state) game.RunAndDraw();
  QuilloryHelpers::GameManager::SetCurrentPack(pack);
}

BENCHMARK(BM_GameFrameColoring)->Name("BM_GameFrame/coloring")->Unit(benchmark::kMillisecond);

}  // namespace
