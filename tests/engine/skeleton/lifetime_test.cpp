// Skeletons advance only while their component is enabled on an active object, and say nothing once
// destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_system.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

using LifetimeTest = SkeletonTest;

// Runs a callback in its Update.
class UpdateProbe : public Component {
 public:
  // Has to be set before the first frame: calling an empty std::function throws.
  std::function<void()> onUpdate;

 protected:
  void Update() override { onUpdate(); }
};

// Three frames report only "start". Another thirty would take a living loop through its remaining
// events and several completions, so unchanged counts show that the skeleton has really stopped.
TEST_F(LifetimeTest, ADestroyedSkeletonStopsWithoutCallbacks) {
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  int entryCalls = 0;
  TrackEntry* entry = s.State().SetAnimation(0, "beat", true);
  entry->onEvent.Add([&](TrackEntry&, const AnimationEvent&) { ++entryCalls; });
  // A weak reference can be tested after the destruction, where the plain pointer would dangle.
  Weak<TrackEntry> weakEntry = entry;
  Frames(3);
  const std::size_t before = journal.GetLines().size();
  const int entryCallsBefore = entryCalls;
  engine.Destroy(&s.GetGameObject());
  EXPECT_FALSE(weakEntry) << "entries end with their skeleton";
  Frames(30);
  EXPECT_EQ(journal.GetLines().size(), before);
  EXPECT_EQ(entryCalls, entryCallsBefore);
  // The system has let go of the skeleton too, rather than skipping it each frame.
  EXPECT_EQ(engine.System<SkeletonSystem>().Count(), 0u);
}

// Destruction happens while the state is reporting. "end" would have come in frame 10, and the
// thirty frames leave ample time for it.
TEST_F(LifetimeTest, DestroyedFromItsOwnCallbackItReportsNothingInLaterFrames) {
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().onEvent.Add([&](TrackEntry&, const AnimationEvent& e) {
    if (e.name == "middle") engine.Destroy(&s.GetGameObject());
  });
  s.State().SetAnimation(0, "beat", true);
  Frames(30);
  EXPECT_EQ(journal.GetLines(), (std::vector<std::string>{"start@1", "middle@5"}));
}

// The probe's Update runs before skeletons advance, so a destruction there beats the "middle" due
// in the same frame.
TEST_F(LifetimeTest, ASkeletonDestroyedEarlierInTheFrameDoesNotAdvanceInIt) {
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().SetAnimation(0, "beat", true);
  auto* probe = engine.CreateObject("probe")->AddComponent<UpdateProbe>();
  probe->onUpdate = [&] {
    if (engine.Time().frameCount == 5) engine.Destroy(&s.GetGameObject());
  };
  Frames(10);
  EXPECT_EQ(journal.GetLines(), std::vector<std::string>{"start@1"}) << "'middle' was due in frame 5";
}

// Two active frames give 0.2 s. The five inactive ones aren't made up afterwards: the next active
// frame continues to 0.3 s, not 0.8 s.
TEST_F(LifetimeTest, AnInactiveObjectsSkeletonWaitsWhereItWas) {
  SkeletonAnimation& s = Spawn();
  TrackEntry* entry = s.State().SetAnimation(0, "turn", false);
  Frames(2);
  s.GetGameObject().SetActive(false);
  Frames(5);
  EXPECT_NEAR(entry->TrackTime(), 0.2, 1e-6);
  s.GetGameObject().SetActive(true);
  Frames(1);
  EXPECT_NEAR(entry->TrackTime(), 0.3, 1e-6);
}

// Disabled before its first frame, the entry stays at exactly zero, then counts only the three
// enabled frames.
TEST_F(LifetimeTest, ADisabledComponentWaitsToo) {
  SkeletonAnimation& s = Spawn();
  TrackEntry* entry = s.State().SetAnimation(0, "turn", false);
  s.SetEnabled(false);
  Frames(3);
  EXPECT_EQ(entry->TrackTime(), 0);
  s.SetEnabled(true);
  Frames(3);
  EXPECT_NEAR(entry->TrackTime(), 0.3, 1e-6);
}

// "start" fires in frame 1 while "first" advances, ahead of "second", which therefore never leaves
// zero. "third" comes after both and still gets its two frames, so switching skeletons off
// mid-pass must not make the pass skip the ones behind them.
TEST_F(LifetimeTest, SkeletonsDeactivatedByACallbackStopInThatFrame) {
  SkeletonAnimation& first = Spawn(Data(), "first");
  SkeletonAnimation& second = Spawn(Data(), "second");
  SkeletonAnimation& third = Spawn(Data(), "third");
  first.State().SetAnimation(0, "beat", false)->onEvent.Add([&](TrackEntry&, const AnimationEvent&) {
    first.GetGameObject().SetActive(false);
    second.GetGameObject().SetActive(false);
  });
  TrackEntry* secondEntry = second.State().SetAnimation(0, "turn", false);
  TrackEntry* thirdEntry = third.State().SetAnimation(0, "turn", false);
  Frames(2);
  EXPECT_EQ(secondEntry->TrackTime(), 0);
  EXPECT_NEAR(thirdEntry->TrackTime(), 0.2, 1e-6);
  // Only skeletons on active objects are counted, which leaves "third".
  EXPECT_EQ(engine.System<SkeletonSystem>().Count(), 1u);
}

// The new skeleton is added while the system is advancing the others, yet must not be advanced in
// that same pass: it reads 0 after frame 1 and 0.1 s after frame 2.
TEST_F(LifetimeTest, SkeletonsMadeDuringTheAnimationPhaseStartNextFrame) {
  SkeletonAnimation& first = Spawn(Data(), "first");
  // Stays null until the callback runs, hence the assertion before its first use.
  SkeletonAnimation* second = nullptr;
  first.State().SetAnimation(0, "beat", false)->onEvent.Add([&](TrackEntry&, const AnimationEvent& e) {
    if (e.name != "start") return;
    second = &Spawn(Data(), "second");
    second->State().SetAnimation(0, "turn", false);
  });
  Frames(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->State().GetCurrent(0)->TrackTime(), 0);
  Frames(1);
  EXPECT_NEAR(second->State().GetCurrent(0)->TrackTime(), 0.1, 1e-6);
}

}  // namespace
}  // namespace qe
