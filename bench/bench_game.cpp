// One whole frame of a game scene at its busiest: the reward shows with about 30 balloons rising,
// updated and drawn into a 1920 × 1080 offscreen picture. Compare with BM_RawSDLCopy of the same
// number of sprites (the `drawn` counter).
#include <benchmark/benchmark.h>

#include "engine/document/prefab.h"
#include "engine/render/drawing_list.h"
#include "engine/scene/engine.h"
#include "framework/reward/balloons.h"
#include "offscreen_scene.h"

namespace {

void BM_GameFrameBalloons(benchmark::State& state) {
  quillory::OffscreenScene scene;
  qe::Engine& engine = scene.engine;
  const qe::Status loaded = scene.Open("FixtureDragAndDrop");
  if (!loaded) {
    state.SkipWithError(("the fixture scene does not open: " + loaded.Message()).c_str());
    return;
  }
  const auto popupPrefab = scene.services.Documents().LoadPrefab("EndPopup");
  const auto layerPrefab = scene.services.Documents().LoadPrefab("EndBalloons");
  const std::string error = popupPrefab.Message() + layerPrefab.Message();
  qe::GameObject* popup = qe::Instantiate(popupPrefab.ValueOr({}));
  qe::GameObject* layer = qe::Instantiate(layerPrefab.ValueOr({}));
  auto* balloons = layer ? layer->GetComponentInChildren<QuilloryApp::Balloons>() : nullptr;
  if (!popup || !balloons) {
    state.SkipWithError(("the reward templates do not open: " + error).c_str());
    return;
  }
  balloons->timeToNextBallon = 0.3f;  // a balloon rises for 8..10 s: about 30 are up at once
  engine.RunFor(10);

  for (auto _ : state) scene.RunAndDraw();
  state.counters["balloons"] = static_cast<double>(balloons->GetTransform().ChildCount());
  state.counters["drawn"] = static_cast<double>(qe::DrawingList::Collect(engine).Renderers().size());
}
BENCHMARK(BM_GameFrameBalloons)->Name("BM_GameFrame/balloons")->Unit(benchmark::kMillisecond);

}  // namespace
