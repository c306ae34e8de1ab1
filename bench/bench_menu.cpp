// One whole frame of the main menu: eight cards idling and posed by their distance from the centre
// while the ring glides (or at rest), updated and drawn into a 1920 × 1080 offscreen picture. Compare
// with BM_GameFrame/balloons of the same run.
#include <benchmark/benchmark.h>

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "offscreen_scene.h"
#include "shell/menu/main_menu.h"

namespace {

// With `swiping`, a short swipe to the left every second keeps the ring gliding and the cards turning
// and scaling; without, the cards idle at rest.
void MenuFrames(benchmark::State& state, bool swiping) {
  quillory::OffscreenScene scene;
  qe::Engine& engine = scene.engine;
  const qe::Status loaded = scene.Open("MainMenu");
  auto* menu = loaded ? engine.FindObjectOfType<QuilloryApp::MainMenu>() : nullptr;
  if (!menu) {
    state.SkipWithError(("the main menu does not open: " + loaded.Message()).c_str());
    return;
  }
  engine.RunFor(1.5);
  // The pictures of the menu at rest are rasterised before timing: the frames timed pay only for
  // the sizes the gliding ring asks for anew.
  scene.RunAndDraw();

  auto& input = engine.System<qe::InputSystem>();
  int frame = 0;
  const int loadsBefore = scene.video->Textures().Loads();
  const int keptBefore = scene.video->Textures().Turned().Hits();
  for (auto _ : state) {
    const int step = swiping ? frame++ % 60 : 60;
    if (step == 0) input.InjectPointerDown({960, 540});
    if (step >= 1 && step <= 3) input.InjectPointerMove({960.0f - 80.0f * static_cast<float>(step), 540});
    if (step == 4) input.InjectPointerUp({720, 540});
    scene.RunAndDraw();
  }
  state.counters["rasterised"] = static_cast<double>(scene.video->Textures().Loads() - loadsBefore);
  state.counters["turnedKept"] = benchmark::Counter(
      static_cast<double>(scene.video->Textures().Turned().Hits() - keptBefore), benchmark::Counter::kAvgIterations);
}

void BM_MenuFrame(benchmark::State& state) { MenuFrames(state, true); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

void BM_MenuFrameAtRest(benchmark::State& state) { MenuFrames(state, false); }
BENCHMARK(BM_MenuFrameAtRest)->Unit(benchmark::kMillisecond);

}  // namespace
