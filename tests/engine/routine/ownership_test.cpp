/*
 * Checks how long routines live: they are tied to the component that started them, to its object
 * and that object's ancestors, and to the engine. Endless coroutines count their resumptions and
 * their destruction in plain integers, which tell how many frames each one lasted. The
 * parametrized events strike in frame 2 of four; the other tests cover reactivation, refused
 * starts, routines that are never started and the end of the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/routine/routine_fixture.h"

namespace qe::routine_test {
namespace {

Routine CountTicks(int& ticks, int& destroyed) {
  Sentinel sentinel(destroyed);
  // The loop has no end of its own, so the tick count is the number of Routines phases the
  // coroutine lived through.
  for (;;) {
    co_await NextFrame();
    ++ticks;
  }
}

// Routines of three owners: `owner` and `neighbour` on the object "holder" (a child of "parent"), and a
// bystander on another object. At frame 2 an Update does something to them.
struct Routines {
  int ticks = 0, destroyed = 0;
};

class OwnershipTest : public RoutineTest {
 protected:
  void SetUp() override {
    object->GetTransform().SetParent(&parent->GetTransform());
    StartRoutine(*owner, CountTicks(mine.ticks, mine.destroyed));
    StartRoutine(*neighbour, CountTicks(neighbours.ticks, neighbours.destroyed));
    StartRoutine(*bystander, CountTicks(bystanders.ticks, bystanders.destroyed));
  }

  // These initializers use the engine and object of the base fixture, which is complete before the
  // members of this class are built.
  GameObject* parent = engine.CreateObject("parent");
  Owner* neighbour = object->AddComponent<Owner>();
  Owner* bystander = engine.CreateObject("bystander")->AddComponent<Owner>();
  // The coroutines hold references to these counters, and some still run when TearDown destroys
  // them, so they are members and not locals of a test.
  Routines mine, neighbours, bystanders;
};

struct OwnerCase {
  const char* name;
  std::function<void(OwnershipTest&, Engine&, Owner& owner, GameObject& parent)> act;
  int ownerTicks;  // of 4 frames; fewer means its routine ended
  int neighbourTicks;
};

void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.name; }

class OwnerEventTest : public OwnershipTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnerEventTest, EndsTheRoutinesOfTheOwnersItConcerns) {
  const OwnerCase& c = GetParam();
  // The bystander acts because its object lies outside the hierarchy being changed; its own four
  // ticks then show that nothing else was hit.
  bystander->onUpdate = [&] {
    if (engine.Time().frameCount == 2) c.act(*this, engine, *owner, *parent);
  };
  engine.RunFrames(4);
  // An event in the Update of frame 2 comes after one tick. A destroyed owner still gets the
  // Routines phase of that frame and reaches 2, a deactivated or stopped one stays at 1, and a
  // merely disabled one goes on to 4.
  EXPECT_EQ(mine.ticks, c.ownerTicks);
  // A routine that ended early must have been destroyed exactly once, and one that lasted all four
  // frames not yet.
  EXPECT_EQ(mine.destroyed, c.ownerTicks < 4 ? 1 : 0);
  EXPECT_EQ(neighbours.ticks, c.neighbourTicks);
  EXPECT_EQ(neighbours.destroyed, c.neighbourTicks < 4 ? 1 : 0);
  EXPECT_EQ(bystanders.ticks, 4);
}

// Destruction waits for the end of the frame (the routine still resumes in it); leaving the active
// hierarchy ends the routines at once.
INSTANTIATE_TEST_SUITE_P(
    Events, OwnerEventTest,
    ::testing::Values(
        OwnerCase{"ComponentDestroyed", [](auto&, Engine& e, Owner& o, GameObject&) { e.Destroy(&o); }, 2, 4},
        OwnerCase{"ObjectDestroyed", [](auto&, Engine& e, Owner& o, GameObject&) { e.Destroy(&o.GetGameObject()); }, 2,
                  2},
        OwnerCase{"ParentDestroyed", [](auto&, Engine& e, Owner&, GameObject& p) { e.Destroy(&p); }, 2, 2},
        OwnerCase{"ObjectDeactivated",
                  [](auto&, Engine&, Owner& o, GameObject&) { o.GetGameObject().SetActive(false); }, 1, 1},
        OwnerCase{"ParentDeactivated", [](auto&, Engine&, Owner&, GameObject& p) { p.SetActive(false); }, 1, 1},
        OwnerCase{"ComponentDisabled", [](auto&, Engine&, Owner& o, GameObject&) { o.SetEnabled(false); }, 4, 4},
        OwnerCase{"StopAllRoutinesOfTheOwner", [](auto&, Engine&, Owner& o, GameObject&) { StopAllRoutines(o); }, 1,
                  4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnershipTest, ReactivatingDoesNotBringRoutinesBack) {
  parent->SetActive(false);
  parent->SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(mine.ticks, 0);
  // Only the bystander's routine is left; those of both owners on the holder are gone for good.
  EXPECT_EQ(Scheduler().RunningCount(), 1u);
}

Routine Noting(Journal& journal) {
  journal.Note("ran");
  co_await NextFrame();
}

TEST_F(RoutineTest, InactiveOwnerRefusesToStartWithALogLine) {
  GameObject* parent = engine.CreateObject("parent");
  object->GetTransform().SetParent(&parent->GetTransform());
  // The holder is made inactive first by itself and then through its parent. The message names the
  // holder both times, since it is the owner's object that can't run routines.
  for (GameObject* inactive : {object, parent}) {
    SCOPED_TRACE(inactive->Name());
    inactive->SetActive(false);
    // A fresh capture in each round, so that exactly one line is expected each time.
    LogCapture log;
    const RoutineHandle handle = Start(Noting(journal));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(log.Lines(), (Lines{"Coroutine couldn't be started because the game object 'holder' is inactive!"}));
    // Restored so that the second round depends on the parent alone.
    inactive->SetActive(true);
  }
  // The body notes before its first wait, so an empty journal proves that a refused routine never
  // began.
  EXPECT_TRUE(journal.Take().empty());
}

TEST_F(RoutineTest, DisabledOwnerOnAnActiveObjectStarts) {
  owner->SetEnabled(false);
  // The enabled flag doesn't matter to routines: a disabled owner can start them, just as
  // disabling it leaves running ones alone.
  EXPECT_TRUE(Start(Noting(journal)).IsAlive());
  EXPECT_EQ(journal.Take(), (Lines{"ran@0/between"}));
}

TEST_F(RoutineTest, RoutineIsLazyUntilStartedThenRunsAtOnceToItsFirstWait) {
  // The call only creates the coroutine; its body waits for Start.
  Routine routine = Noting(journal);
  EXPECT_TRUE(journal.Take().empty());
  const RoutineHandle handle = Start(std::move(routine));
  EXPECT_EQ(journal.Take(), (Lines{"ran@0/between"}));
  EXPECT_TRUE(handle.IsAlive());
  // One frame is enough to resume after the single wait and reach the end.
  engine.RunFrame();
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(RoutineTest, RoutineNeverStartedIsDestroyedWithoutRunning) {
  int destroyed = 0;
  { const Routine unused = Ticking(journal, destroyed); }
  EXPECT_EQ(destroyed, 0);  // its body, and so its sentinel, never began
  // Starting an empty routine gives a dead handle and adds nothing to the running count.
  EXPECT_FALSE(Start(Routine()).IsAlive());
  EXPECT_EQ(engine.FindSystem<RoutineScheduler>()->RunningCount(), 0u);
}

TEST(RoutineTeardownTest, DestroyingTheEngineEndsRunningRoutines) {
  auto engine = std::make_unique<Engine>();
  Journal journal(*engine);
  int destroyed = 0;
  auto* owner = engine->CreateObject("holder")->AddComponent<Owner>();
  const RoutineHandle handle = StartRoutine(*owner, Ticking(journal, destroyed));
  engine->RunFrames(2);
  // The journal keeps a reference to the engine, so nothing may be noted from here on.
  engine.reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(handle.IsAlive());
  // A handle may outlive the engine, and stopping it then has to do nothing.
  handle.Stop();
}

}  // namespace
}  // namespace qe::routine_test
