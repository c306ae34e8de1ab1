/*
 * Checks that a routine can be stopped from anywhere: outside a frame, from an Update, from
 * itself, from a child, from another routine during the scheduler's pass, or from a destructor.
 * Handles are the usual way in, and sentinels count the coroutines destroyed while the journal
 * shows which code still ran. Several tests hand a routine its own handle by reference or pointer;
 * it is filled only when Start returns, so these routines wait one frame before using it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/routine/routine_fixture.h"

namespace qe::routine_test {
namespace {

TEST_F(RoutineTest, StopByHandleEndsTheRoutineAndRunsItsLocalsDestructors) {
  int destroyed = 0;
  const RoutineHandle handle = Start(Ticking(journal, destroyed));
  engine.RunFrames(2);
  EXPECT_TRUE(handle.IsAlive());
  handle.Stop();
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(destroyed, 1);
  // Stopping a dead handle again, by either route, changes nothing; the count stays at 1 below.
  handle.Stop();
  StopRoutine(handle);
  engine.RunFrames(2);
  EXPECT_EQ(journal.Take(), (Lines{"tick@1/Routines", "tick@2/Routines"}));
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, EmptyHandleIsSafeToStop) {
  const RoutineHandle empty;
  EXPECT_FALSE(empty.IsAlive());
  empty.Stop();
  StopRoutine(empty);
}

TEST_F(RoutineTest, StopFromAnUpdateSkipsThatFramesResumption) {
  int destroyed = 0;
  const RoutineHandle handle = Start(Ticking(journal, destroyed));
  owner->onUpdate = [&] {
    // Update precedes Routines, so the routine due in frame 2 is gone before its turn and only the
    // tick of frame 1 remains.
    if (engine.Time().frameCount == 2) handle.Stop();
  };
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(), (Lines{"tick@1/Routines"}));
}

// What a routine awaits right after stopping itself; none of them may let it go on.
struct SelfStopCase {
  const char* name;
  std::function<Routine(Journal&, RoutineHandle& self, int& destroyed)> routine;
};

void PrintTo(const SelfStopCase& c, std::ostream* out) { *out << c.name; }

class SelfStopTest : public RoutineTest, public ::testing::WithParamInterface<SelfStopCase> {};

TEST_P(SelfStopTest, RoutineStoppingItselfEndsAtItsNextAwait) {
  int destroyed = 0;
  RoutineHandle self;
  // The body runs to its first wait inside Start, before this assignment. It therefore gets a
  // reference to the handle and reads it only in frame 1.
  self = Start(GetParam().routine(journal, self, destroyed));
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(), (Lines{"stopped@1/Routines"}));
  EXPECT_FALSE(self.IsAlive());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

template <class Wait>
Routine StopThenAwait(Journal& journal, RoutineHandle& self, int& destroyed, Wait wait) {
  Sentinel sentinel(destroyed);
  co_await NextFrame();
  // The handle is dead at once, but a coroutine can't be destroyed while its body is executing, so
  // its end waits for the next await.
  self.Stop();
  journal.Note(self.IsAlive() ? "still running" : "stopped");  // the code up to the next await runs
  // Has to end the routine even when the awaited thing is already over and an ordinary routine
  // would go on without suspending.
  co_await std::move(wait);
  journal.Note("went on");
}

Routine NotingChild(Journal& journal) {
  // Must not appear in the journal: a stopped routine doesn't even start the child it awaits.
  journal.Note("child started");
  co_return;
}

AsyncOperationPtr DoneOperation() {
  auto operation = std::make_shared<AsyncOperation>();
  operation->Complete();
  return operation;
}

// A true condition, a finished operation and an empty handle give no reason to suspend, so they
// show that the stop is noticed at the await itself and not only by the scheduler. NextFrame
// covers an ordinary suspension, and the child covers control passing to another coroutine.
INSTANTIATE_TEST_SUITE_P(
    Awaits, SelfStopTest,
    ::testing::Values(
        SelfStopCase{"NextFrame",
                     [](Journal& j, RoutineHandle& h, int& d) { return StopThenAwait(j, h, d, NextFrame()); }},
        SelfStopCase{"UntilTrue", [](Journal& j, RoutineHandle& h,
                                     int& d) { return StopThenAwait(j, h, d, Until([] { return true; })); }},
        SelfStopCase{"DoneOperation",
                     [](Journal& j, RoutineHandle& h, int& d) { return StopThenAwait(j, h, d, DoneOperation()); }},
        SelfStopCase{"EndedHandle",
                     [](Journal& j, RoutineHandle& h, int& d) { return StopThenAwait(j, h, d, RoutineHandle()); }},
        SelfStopCase{"ChildRoutine",
                     [](Journal& j, RoutineHandle& h, int& d) { return StopThenAwait(j, h, d, NotingChild(j)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A null pointer makes the child tick until it is stopped from outside; otherwise it stops its
// whole routine through the handle after one wait.
Routine GuardedChild(Journal& journal, int& destroyed, const RoutineHandle* stopFromInside) {
  Sentinel sentinel(destroyed);
  co_await NextFrame();
  if (stopFromInside) {
    stopFromInside->Stop();
    co_return;  // finishing must not hand control back to the stopped parent
  }
  for (;;) {
    co_await NextFrame();
    journal.Note("child tick");
  }
}

// Parent and child count into the same integer, so 2 means that both coroutines were destroyed.
Routine GuardedParent(Journal& journal, int& destroyed, const RoutineHandle* stopFromInside) {
  Sentinel sentinel(destroyed);
  co_await GuardedChild(journal, destroyed, stopFromInside);
  journal.Note("parent went on");
}

TEST_F(RoutineTest, StoppingARoutineAwaitingAChildEndsTheWholeChain) {
  int destroyed = 0;
  const RoutineHandle handle = Start(GuardedParent(journal, destroyed, nullptr));
  engine.RunFrames(2);
  handle.Stop();
  // Checked before another frame runs: stopping from outside destroys the whole chain within the
  // call.
  EXPECT_EQ(destroyed, 2);
  engine.RunFrames(2);
  // The child's first wait ends in frame 1 without a note, and the second in frame 2 with the only
  // tick.
  EXPECT_EQ(journal.Take(), (Lines{"child tick@2/Routines"}));
}

TEST_F(RoutineTest, ChildStoppingItsRoutineEndsTheWholeChain) {
  int destroyed = 0;
  RoutineHandle handle;
  // The child gets the address of the handle, which holds the routine by the time it is read in
  // frame 1.
  handle = Start(GuardedParent(journal, destroyed, &handle));
  engine.RunFrames(3);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(journal.Take().empty());
  EXPECT_FALSE(handle.IsAlive());
}

Routine Conductor(Journal& journal, std::function<void()> act) {
  co_await NextFrame();
  journal.Note("conductor");
  // Runs in the middle of the scheduler's pass, so whatever it stops or starts changes the set
  // being gone through.
  act();
  co_await NextFrame();
  journal.Note("conductor");
}

Routine Named(Journal& journal, std::string name) {
  for (;;) {
    co_await NextFrame();
    journal.Note(name);
  }
}

TEST_F(RoutineTest, StoppingAndStartingOthersWhileTheSchedulerIterates) {
  const RoutineHandle before = Start(Named(journal, "before"));
  // Declared ahead of its routine because the conductor's action refers to it, while the routine
  // itself must start after the conductor to be due later in the phase.
  RoutineHandle after;
  Start(Conductor(journal, [&] {
    before.Stop();  // already resumed in this phase
    after.Stop();   // due later in this phase
    // Runs at once to its first wait, but isn't resumed in the phase that started it; its first
    // note comes in frame 2.
    Start(Named(journal, "late"));
  }));
  after = Start(Named(journal, "after"));
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(), (Lines{"before@1/Routines", "conductor@1/Routines", "conductor@2/Routines",
                                   "late@2/Routines", "late@3/Routines"}));
  // Two routines were stopped and the conductor has finished, so only the late one runs.
  EXPECT_EQ(Scheduler().RunningCount(), 1u);
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideOneOfThem) {
  int destroyed = 0;
  Start(Ticking(journal, destroyed));
  // The conductor belongs to the same owner and so stops itself too: its second note never comes,
  // and the ticking routine started after it loses its turn in frame 1.
  Start(Conductor(journal, [&] { StopAllRoutines(*owner); }));
  Start(Ticking(journal, destroyed));
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(), (Lines{"tick@1/Routines", "conductor@1/Routines"}));
  // Only the two ticking routines have sentinels; the conductor has none to count.
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

Routine WithDestructorAction(int& destroyed, std::function<void()> onDestroyed) {
  // The action runs from the sentinel's destructor, that is, while the coroutine is being
  // destroyed.
  Sentinel sentinel(destroyed, std::move(onDestroyed));
  for (;;) co_await NextFrame();
}

TEST_F(RoutineTest, DestructorsOfAStoppedRoutineMayStopAndStartRoutines) {
  int destroyed = 0;
  RoutineHandle other = Start(Ticking(journal, destroyed));
  RoutineHandle replacement;
  const RoutineHandle first = Start(WithDestructorAction(destroyed, [&] {
    other.Stop();
    replacement = Start(Named(journal, "replacement"));
  }));
  engine.RunFrame();
  // Drops the tick of frame 1, so that only what follows the stop is compared.
  journal.Take();
  first.Stop();
  // One for the stopped routine and one for the routine that its destructor stopped in turn.
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(replacement.IsAlive());
  engine.RunFrame();
  // Started between frames 1 and 2, the replacement is resumed normally in frame 2.
  EXPECT_EQ(journal.Take(), (Lines{"replacement@2/Routines"}));
}

}  // namespace
}  // namespace qe::routine_test
