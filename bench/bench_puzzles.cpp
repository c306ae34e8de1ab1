// The puzzles scene at 1920 × 1080 offscreen.
// BM_GameFrame/puzzles: one frame, updated and drawn, in the busiest moment of the game: the third
// picture alive and looping, the reward popup swinging in over the rising balloons. The bot assembles
// the three pictures first. The scene is "GamePuzzles" in the session's pack (Space unless changed).
#include <benchmark/benchmark.h>

#include "app/autoplay/autoplay_bot.h"
#include "offscreen_scene.h"

namespace {

constexpr int kPlayFrames = 12000;  // the bot's budget for the three pictures
constexpr int kAfterReward = 30;    // the popup's buttons are on their way in, the balloons rising

void BM_GameFramePuzzles(benchmark::State& state) {
  quillory::OffscreenScene game;
  if (!game.Open("GamePuzzles")) {
    state.SkipWithError("the scene GamePuzzles does not open");
    return;
  }
  quillory::AutoplayBot bot(game.engine);
  for (int i = 0; i < kPlayFrames && !bot.RewardShown(); ++i) {
    bot.Step();
    game.RunAndDraw();
  }
  if (!bot.RewardShown()) {
    state.SkipWithError("the bot did not finish the pictures");
    return;
  }
  for (int i = 0; i < kAfterReward; ++i) game.RunAndDraw();
  for (auto _ : state) game.RunAndDraw();
}

BENCHMARK(BM_GameFramePuzzles)->Name("BM_GameFrame/puzzles")->Unit(benchmark::kMillisecond);

}  // namespace
