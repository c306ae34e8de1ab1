/*
 * Pins what happens when a routine awaits another routine, a handle, an asynchronous operation or
 * a scene load: whether it suspends, and in which frame and phase it goes on. The coroutines note
 * their progress in the fixture's journal, and each test runs a few frames and compares the
 * journal as a whole, so a wrong order, frame or phase fails alike. When there is nothing left to
 * wait for, the awaiting routine goes straight on; otherwise it is expected to resume in a
 * Routines phase.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/routine/routine_fixture.h"

namespace qe::routine_test {
namespace {

// The name is taken by value so that it lives in the coroutine; a reference to the caller's
// temporary would dangle after the first wait. With zero frames the loop never suspends, and the
// child runs from start to end in one go.
Routine Child(Journal& journal, std::string name, int frames) {
  journal.Note(name + " starts");
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  journal.Note(name + " ends");
}

Routine Parent(Journal& journal) {
  journal.Note("parent starts");
  co_await Child(journal, "child", 1);
  journal.Note("parent goes on");
  co_await Child(journal, "instant child", 0);
  journal.Note("parent goes on");
  // An empty routine has nothing to run, so the await neither fails nor costs a frame.
  co_await Routine();
  journal.Note("parent ends");
}

TEST_F(RoutineTest, ChildRunsAtOnceAndTheParentGoesOnRightAfterItInTheSamePhase) {
  // With a journal set, the owner notes its own Update and LateUpdate too, which shows where
  // between them the routines run.
  owner->journal = &journal;
  owner->onUpdate = [&] {
    // Started inside Update, the parent and child run to the child's wait in that phase; the
    // resumption then falls in the Routines phase of frame 2.
    if (engine.Time().frameCount == 1) Start(Parent(journal));
  };
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(),
            (Lines{"update@1/Update", "parent starts@1/Update", "child starts@1/Update", "late@1/LateUpdate",
                   "update@2/Update", "child ends@2/Routines", "parent goes on@2/Routines",
                   "instant child starts@2/Routines", "instant child ends@2/Routines", "parent goes on@2/Routines",
                   "parent ends@2/Routines", "late@2/LateUpdate", "update@3/Update", "late@3/LateUpdate"}));
}

Routine Layer(Journal& journal, int depth) {
  journal.Note("enter " + std::to_string(depth));
  if (depth < 3) co_await Layer(journal, depth + 1);
  // Each level waits a frame of its own after its child has ended, so the levels leave one frame
  // apart: 3 in frame 1, 2 in frame 2 and 1 in frame 3.
  co_await NextFrame();
  journal.Note("leave " + std::to_string(depth));
}

TEST_F(RoutineTest, NestedChildrenUnwindInnermostFirstOneWaitEach) {
  const RoutineHandle handle = Start(Layer(journal, 1));
  engine.RunFrames(4);
  EXPECT_EQ(journal.Take(), (Lines{"enter 1@0/between", "enter 2@0/between", "enter 3@0/between", "leave 3@1/Routines",
                                   "leave 2@2/Routines", "leave 1@3/Routines"}));
  EXPECT_FALSE(handle.IsAlive());
}

Routine Failing(Journal& journal) {
  co_await NextFrame();
  journal.Note("throws");
  throw std::runtime_error("out of crayons");
}

Routine Catching(Journal& journal) {
  try {
    co_await Failing(journal);
  } catch (const std::runtime_error& e) {
    journal.Note(std::string("caught ") + e.what());
  }
  // A further wait after the catch shows that the parent is still scheduled like any other
  // routine.
  co_await NextFrame();
  journal.Note("goes on");
}

TEST_F(RoutineTest, ChildExceptionComesOutOfTheParentsAwait) {
  LogCapture log;
  Start(Catching(journal));
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(), (Lines{"throws@1/Routines", "caught out of crayons@1/Routines", "goes on@2/Routines"}));
  // An exception caught by a parent isn't reported; only one that leaves the outermost routine is.
  EXPECT_TRUE(log.Lines().empty());
}

// The coroutine keeps only a reference to the handle. A temporary passed here lives until the
// statement with Start ends, which is enough when the await doesn't suspend; otherwise the handle
// has to outlive the wait.
Routine AwaitHandle(Journal& journal, const RoutineHandle& other) {
  co_await other;
  journal.Note("other is over");
}

TEST_F(RoutineTest, AwaitingAHandleResumesInTheRoutinesPhaseOnceTheOtherHasEnded) {
  const RoutineHandle other = Start(Child(journal, "other", 3));
  Start(AwaitHandle(journal, other));
  engine.RunFrames(4);
  // Three waits end the other in frame 3, and the waiter goes on in that same phase, not one frame
  // later.
  EXPECT_EQ(journal.Take(), (Lines{"other starts@0/between", "other ends@3/Routines", "other is over@3/Routines"}));
}

TEST_F(RoutineTest, AStoppedRoutineCountsAsEnded) {
  // A hundred waits can't run out in three frames, so only the stop can end this routine.
  const RoutineHandle other = Start(Child(journal, "other", 100));
  Start(AwaitHandle(journal, other));
  owner->onUpdate = [&] {
    // Update precedes Routines, so the waiter still resumes in frame 2. The stopped routine never
    // gets to note its end.
    if (engine.Time().frameCount == 2) other.Stop();
  };
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(), (Lines{"other starts@0/between", "other is over@2/Routines"}));
}

TEST_F(RoutineTest, AwaitingAnEndedOrEmptyHandleDoesNotSuspend) {
  const RoutineHandle finished = Start(Child(journal, "instant", 0));
  ASSERT_FALSE(finished.IsAlive());
  Start(AwaitHandle(journal, finished));
  Start(AwaitHandle(journal, RoutineHandle()));
  EXPECT_EQ(journal.Take(), (Lines{"instant starts@0/between", "instant ends@0/between", "other is over@0/between",
                                   "other is over@0/between"}));
}

// The pointer is taken by value, so the coroutine has its own copy for as long as it waits.
Routine AwaitOperation(Journal& journal, AsyncOperationPtr operation) {
  co_await operation;
  journal.Note("done");
}

TEST_F(RoutineTest, AwaitingAnOperationResumesInTheFirstRoutinesPhaseAfterItIsDone) {
  auto inUpdate = std::make_shared<AsyncOperation>();
  auto betweenFrames = std::make_shared<AsyncOperation>();
  owner->onUpdate = [&] {
    if (engine.Time().frameCount == 2) inUpdate->Complete();
  };
  Start(AwaitOperation(journal, inUpdate));
  Start(AwaitOperation(journal, betweenFrames));
  engine.RunFrames(3);
  // Completed after frame 3 is over, so the next Routines phase is that of frame 4. The other
  // operation completes in the Update of frame 2, ahead of that frame's Routines phase, and
  // resumes its waiter in the same frame.
  betweenFrames->Complete();
  engine.RunFrames(2);
  EXPECT_EQ(journal.Take(), (Lines{"done@2/Routines", "done@4/Routines"}));
}

TEST_F(RoutineTest, AwaitingADoneOrNullOperationDoesNotSuspend) {
  auto done = std::make_shared<AsyncOperation>();
  done->Complete();
  Start(AwaitOperation(journal, done));
  // A null operation counts as done.
  Start(AwaitOperation(journal, nullptr));
  EXPECT_EQ(journal.Take(), (Lines{"done@0/between", "done@0/between"}));
}

// Scenes made in code, each with one root object.
class CodeScenes : public SceneSource {
 public:
  bool Has(std::string_view name) const override { return name == "Meadow"; }
  Result<std::function<void(Scene&)>> Prepare(std::string_view) override {
    return std::function<void(Scene&)>([](Scene& scene) { scene.CreateObject("meadow-root"); });
  }
};

Routine LoadMeadow(Journal& journal, Engine& engine) {
  co_await engine.LoadSceneAsync("Meadow");
  // Reading the name from the active scene proves that the new scene is in place before the
  // routine resumes.
  journal.Note(engine.ActiveScene().Name() + " loaded");
}

TEST_F(RoutineTest, AwaitsAnAsynchronousSceneLoad) {
  CodeScenes scenes;
  engine.SetSceneSource(&scenes);
  // The owner sits on this object. If it went away with the replaced scene, its routine would end
  // before it could note the load.
  engine.DontDestroyOnLoad(object);
  owner->onUpdate = [&] {
    if (engine.Time().frameCount == 1) Start(LoadMeadow(journal, engine));
  };
  engine.RunFrames(4);
  // Asked in frame 1, the scene is replaced at the end of frame 2.
  EXPECT_EQ(journal.Take(), (Lines{"Meadow loaded@3/Routines"}));
}

}  // namespace
}  // namespace qe::routine_test
