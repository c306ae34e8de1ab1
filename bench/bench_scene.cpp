// One whole engine frame of a busy scene: every object has one component that updates, waits in a
// routine and drives a looping tween.
#include <benchmark/benchmark.h>

#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"

namespace {

class Busy : public qe::Component {
 protected:
  void Start() override {
    qe::StartRoutine(*this, Tick());
    GetEngine().System<qe::TweenManager>().MoveLocal(GetTransform(), {1, 1, 0}, 2).SetLoops(-1, qe::LoopType::Yoyo);
  }
  void Update() override { ++updates_; }

 private:
  qe::Routine Tick() {
    for (;;) {
      co_await qe::NextFrame();
      ++ticks_;
    }
  }
  int updates_ = 0;
  int ticks_ = 0;
};

void BM_SceneFrame(benchmark::State& state) {
  qe::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine.CreateObject("busy")->AddComponent<Busy>();
  engine.RunFrames(2);  // every Start has run
  for (auto _ : state) engine.RunFrame();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
