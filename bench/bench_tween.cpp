// One frame of many move tweens, against the plain loop that computes the same eased positions.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

namespace {

// Read at run time, so that neither loop can be compiled for one known ease.
volatile qe::Ease g_benchEase = qe::kDefaultEase;

constexpr float kFrame = 1.0f / 60;

void BM_TweenUpdate(benchmark::State& state) {
  qe::Engine engine;
  auto& tweens = engine.System<qe::TweenManager>();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    qe::Transform& target = engine.CreateObject("item")->GetTransform();
    target.SetPosition({static_cast<float>(i), 0, 0});
    // Long enough never to finish while measured.
    tweens.Move(target, {0, static_cast<float>(i), 0}, 1e6f).SetEase(g_benchEase);
  }
  for (auto _ : state) tweens.Update(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(10000);

void BM_EaseBaseline(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<qe::Vec3> start(count), end(count), value(count);
  std::vector<float> progress(count);
  for (std::size_t i = 0; i < count; ++i) {
    start[i] = {static_cast<float>(i), 0, 0};
    end[i] = {0, static_cast<float>(i), 0};
  }
  const qe::Ease ease = g_benchEase;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      progress[i] += kFrame / 1e6f;
      value[i] = qe::Lerp(start[i], end[i], qe::EvaluateEase(ease, progress[i]));
    }
    benchmark::DoNotOptimize(value.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_EaseBaseline)->Arg(10000);

}  // namespace
