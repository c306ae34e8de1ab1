// From a tap's scene change in the main menu to the gallery's first frame drawn: the load of
// "Gallery" at once, its first update and its first picture, every icon and background rasterised
// for the first time (each repetition opens a fresh engine on the main menu, as the app does).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/engine.h"
#include "offscreen_scene.h"

namespace {

void BM_MenuToGallery(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<quillory::OffscreenScene>();
    if (const qe::Status opened = scene->Open("MainMenu"); !opened) {
      state.SkipWithError(("the main menu does not open: " + opened.Message()).c_str());
      return;
    }
    for (int i = 0; i < 60; ++i) scene->RunAndDraw();
    state.ResumeTiming();

    const qe::Status loaded = scene->engine.LoadScene("Gallery");
    scene->RunAndDraw();

    state.PauseTiming();
    if (!loaded) {
      state.SkipWithError(("the gallery does not open: " + loaded.Message()).c_str());
      return;
    }
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuToGallery)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
