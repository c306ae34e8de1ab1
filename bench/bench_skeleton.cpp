// One frame of many animating skeletons of 15 bones each: every bone turns, a third of them also
// move and scale, two slots fade, and events fire. Measured as a whole engine frame, since that
// is what the game pays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_reader.h"

namespace {

constexpr int kBones = 15;

// A small tree (each bone hangs from the one two before it) with a slot per bone and an "idle"
// loop keying them all.
std::string BenchSkeleton() {
  std::string bones, slots, timelines;
  for (int i = 0; i < kBones; ++i) {
    const std::string name = "b" + std::to_string(i);
    bones += std::string(i ? "," : "") + R"({"name": ")" + name + "\"" +
             (i ? R"(, "parent": "b)" + std::to_string(std::max(0, i - 2)) + "\"" : "") +
             R"(, "position": [0.3, 0.1]})";
    slots += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "bone": ")" + name + R"(", "image": "part"})";
    timelines += std::string(i ? "," : "") + "\"" + name +
                 R"(": {"rotate": [{"time": 0, "value": -10, "curve": "inOutSine"},
        {"time": 0.5, "value": 10, "curve": "inOutSine"}, {"time": 1, "value": -10}])" +
                 (i % 3 == 0 ? R"(, "translate": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 0.1]},
        {"time": 1, "value": [0, 0]}], "scale": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.1},
        {"time": 1, "value": 1}])"
                             : "") +
                 "}";
  }
  return R"({"format": 1, "bones": [)" + bones + R"(], "slots": [)" + slots +
         R"(], "animations": {"idle": {"duration": 1, "bones": {)" + timelines + R"(},
         "slots": {"b3": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0.5}]},
                   "b7": {"alpha": [{"time": 0, "value": 0.5}, {"time": 1, "value": 1}]}},
         "events": [{"time": 0.25, "name": "step"}, {"time": 0.75, "name": "step"}]}}})";
}

void BM_SkeletonUpdate(benchmark::State& state) {
  qe::Engine engine;
  qe::SpriteRef part = qe::MakeSprite("part", {0.4f, 0.2f});
  const auto read =
      qe::ReadSkeletonData(BenchSkeleton(), "bench", "bench.json", [&](std::string_view) { return part; });
  if (!read) {
    state.SkipWithError(read.Message().c_str());
    return;
  }
  const qe::SkeletonDataRef& data = *read;
  const int count = static_cast<int>(state.range(0));
  int events = 0;
  for (int i = 0; i < count; ++i) {
    auto* skeleton = engine.CreateObject("skeleton")->AddComponent<qe::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    skeleton->State().SetAnimation(0, "idle", true)->onEvent.Add([&events](qe::TrackEntry&, const qe::AnimationEvent&) {
      ++events;
    });
    skeleton->State().timeScale = 0.5f + static_cast<float>(i % 7) / 7;  // out of step with each other
  }
  for (auto _ : state) engine.RunFrame();
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["events/frame"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SkeletonUpdate)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
