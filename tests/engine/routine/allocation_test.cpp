// Resuming routines on the common waits must not allocate: this program counts every allocation made
// while a frame runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/routine/routine_fixture.h"

namespace {
bool g_counting = false;
int g_allocations = 0;
}  // namespace

// Not inlined, so that the compiler does not pair our malloc and free with the new and delete of
// the callers.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace qe::routine_test {
namespace {

Routine CycleThroughTheCommonWaits() {
  for (;;) {
    co_await NextFrame();
    co_await Seconds(1.0f / 60);
    co_await SecondsRealtime(0);
    co_await EndOfFrame();
  }
}

TEST_F(RoutineTest, FramesOfTheCommonWaitsDoNotAllocate) {
  for (int i = 0; i < 100; ++i) Start(CycleThroughTheCommonWaits());
  engine.RunFrames(2);
  g_counting = true;
  engine.RunFrames(20);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0);
  EXPECT_EQ(Scheduler().RunningCount(), 100u);
}

}  // namespace
}  // namespace qe::routine_test
