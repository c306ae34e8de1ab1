// The puzzles scene at 1920 × 1080 offscreen.
// BM_PuzzlesLoad/PACK: from the load request to the first frame drawn of "GamePuzzles" in each pack (a
// fresh engine each repetition, coming from the demo scene); its counter "board_ms" is the frame 0.5 s
// later in which the first board comes and its pictures are rasterised for the first time.
// BM_GameFrame/puzzles: one frame, updated and drawn, in the busiest moment of the game: the third
// picture alive and looping, the reward popup swinging in over the rising balloons. The bot assembles
// the three pictures first. The scene is "GamePuzzles" in the session's pack (Space unless changed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/autoplay/autoplay_bot.h"
#include "games/puzzles/game_puzzles.h"
#include "offscreen_scene.h"
#include "session/game_manager.h"
#include "session/pack_helper.h"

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

void BM_PuzzlesLoad(benchmark::State& state, QuilloryHelpers::Pack pack) {
  const QuilloryHelpers::Pack before = QuilloryHelpers::GameManager::GetCurrentPack();
  QuilloryHelpers::GameManager::SetCurrentPack(pack);
  double boardSeconds = 0, boardTotal = 0;
  int boards = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<quillory::OffscreenScene>();
    const bool opened = static_cast<bool>(game->Open("Demo"));
    game->RunAndDraw();
    state.ResumeTiming();
    const bool loaded = opened && static_cast<bool>(game->engine.LoadScene("GamePuzzles"));
    if (loaded) game->RunAndDraw();
    state.PauseTiming();
    const auto* puzzles = loaded ? game->engine.FindObjectOfType<QuilloryApp::PuzzlesGame::GamePuzzles>() : nullptr;
    for (int frame = 0; puzzles && !puzzles->mainImage.Get() && frame < 60; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      game->RunAndDraw();
      boardSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    boards += 1;
    boardTotal += boardSeconds;
    if (!loaded) state.SkipWithError("the scene GamePuzzles does not open");
    game.reset();
    state.ResumeTiming();
  }
  state.counters["board_ms"] = boards ? boardTotal / boards * 1000 : 0;
  QuilloryHelpers::GameManager::SetCurrentPack(before);
}

const bool kLoadsRegistered = [] {
  for (const QuilloryHelpers::Pack pack : QuilloryHelpers::PackHelper::GetAllPacks())
    benchmark::RegisterBenchmark(("BM_PuzzlesLoad/" + QuilloryHelpers::PackHelper::ToString(pack)).c_str(),
                                 BM_PuzzlesLoad, pack)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  return true;
}();

BENCHMARK(BM_GameFramePuzzles)->Name("BM_GameFrame/puzzles")->Unit(benchmark::kMillisecond);

}  // namespace
