// Routine throughput: one engine frame resuming N routines that each loop on `co_await NextFrame()`.
// `per_routine` is the cost of one routine's resumption within that frame.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/routine/start_routine.h"
#include "engine/scene/engine.h"

namespace {

class RoutineOwner final : public qe::Component {};

qe::Routine LoopOnNextFrame() {
  for (;;) co_await qe::NextFrame();
}

void SetPerRoutineCounters(benchmark::State& state, std::int64_t routines) {
  const auto resumed = static_cast<double>(state.iterations() * routines);
  state.SetItemsProcessed(state.iterations() * routines);
  state.counters["per_routine"] =
      benchmark::Counter(resumed, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RoutineResume(benchmark::State& state) {
  const std::int64_t routines = state.range(0);
  qe::Engine engine;
  auto* owner = engine.CreateObject("owner")->AddComponent<RoutineOwner>();
  for (std::int64_t i = 0; i < routines; ++i) qe::StartRoutine(*owner, LoopOnNextFrame());
  engine.RunFrame();
  for (auto _ : state) engine.RunFrame();
  SetPerRoutineCounters(state, routines);
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

// The floor to compare with: the same number of bare coroutines resumed in a loop, no engine.
struct BareCoroutine {
  struct promise_type {
    BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

BareCoroutine LoopOnSuspend() {
  for (;;) co_await std::suspend_always{};
}

void BM_BareCoroutineResume(benchmark::State& state) {
  const std::int64_t routines = state.range(0);
  std::vector<std::coroutine_handle<>> handles;
  for (std::int64_t i = 0; i < routines; ++i) handles.push_back(LoopOnSuspend().handle);
  for (auto _ : state)
    for (auto handle : handles) handle.resume();
  SetPerRoutineCounters(state, routines);
  for (auto handle : handles) handle.destroy();
}
BENCHMARK(BM_BareCoroutineResume)->Arg(10000);

}  // namespace
