// The memory scene at 1920 × 1080 offscreen.
// BM_GameFrame/memory: one frame, updated and drawn, in the busiest moment of the game: all 45 covers
// in and a cover just opened, its burst of particles flying (thrown again whenever it ends, so every
// timed frame has one). The scene is "GameMemory" in the session's pack (Space unless changed).
// BM_MemoryLoad/PACK: from the gallery's tap to the memory scene's first picture in that pack: the
// load, the grid laid out, the cells started and drawn, every picture rasterised for the first time
// (each repetition opens a fresh engine on the gallery, as the app does).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "games/memory/game_memory.h"
#include "offscreen_scene.h"
#include "session/game_manager.h"
#include "session/pack_helper.h"

namespace {

using QuilloryApp::MemoryGame::GameMemory;
using QuilloryApp::MemoryGame::GameMemoryGrid;

constexpr int kCoverFrames = 600;  // the covers are in after 3.8 s

bool CoversIn(const GameMemoryGrid& grid) {
  return std::ranges::all_of(grid.items, [](const auto& cell) { return cell.Get() && cell.Get()->IsTappable(); });
}

void BM_GameFrameMemory(benchmark::State& state) {
  quillory::OffscreenScene game;
  if (const qe::Status opened = game.Open("GameMemory"); !opened) {
    state.SkipWithError(("the scene does not open: " + opened.Message()).c_str());
    return;
  }
  game.RunAndDraw();
  GameMemory* memory = game.engine.FindObjectOfType<GameMemory>();
  const GameMemoryGrid* grid = memory ? memory->grid.Get()->GetComponent<GameMemoryGrid>() : nullptr;
  for (int i = 0; grid && i < kCoverFrames && !CoversIn(*grid); ++i) game.RunAndDraw();
  if (!grid || !CoversIn(*grid)) {
    state.SkipWithError("the covers did not come in");
    return;
  }
  // A finger opens the last cover; the other 44 stay.
  const qe::Vec2 at =
      qe::Camera::Main(game.engine).WorldToScreenPoint(grid->items.back().Get()->GetTransform().Position());
  auto& input = game.engine.System<qe::InputSystem>();
  input.InjectPointerDown(at);
  game.RunAndDraw();
  input.InjectPointerUp(at);
  qe::ParticleBurst& burst = *memory->particle.Get();
  for (auto _ : state) {
    if (!burst.IsPlaying()) burst.Play();
    game.RunAndDraw();
  }
}

void BM_MemoryLoad(benchmark::State& state) {
  const QuilloryHelpers::Pack before = QuilloryHelpers::GameManager::GetCurrentPack();
  const auto pack = static_cast<QuilloryHelpers::Pack>(state.range(0));
  state.SetLabel(QuilloryHelpers::PackHelper::ToString(pack));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<quillory::OffscreenScene>();
    if (const qe::Status opened = scene->Open("Gallery"); !opened) {
      state.SkipWithError(("the gallery does not open: " + opened.Message()).c_str());
      return;
    }
    scene->RunAndDraw();
    QuilloryHelpers::GameManager::SetCurrentPack(pack);
    state.ResumeTiming();

    const qe::Status loaded = scene->engine.LoadScene("GameMemory");
    scene->RunAndDraw();  // the game lays out the grid
    scene->RunAndDraw();  // the cells start and the first picture is drawn

    state.PauseTiming();
    if (!loaded) {
      state.SkipWithError(("the memory scene does not open: " + loaded.Message()).c_str());
      return;
    }
    scene.reset();
    state.ResumeTiming();
  }
  QuilloryHelpers::GameManager::SetCurrentPack(before);
}

BENCHMARK(BM_MemoryLoad)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(BM_GameFrameMemory)->Name("BM_GameFrame/memory")->Unit(benchmark::kMillisecond);

}  // namespace
