// New skeleton data on a live component: a fresh skeleton in its setup pose, tracks cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

// Replaces or removes the skeleton data of a component that is already in use, and checks what
// survives. Each swap goes through SetSkeletonData, which rebuilds the skeleton and drops the
// tracks, while the component, the animation state and the listeners on it stay. The replacement
// skeleton shares no bone, slot or animation name with the usual test skeleton, so anything left
// over from the old data shows up in a lookup.
constexpr const char* kOtherSkeleton = R"({"format": 1,
  "bones": [{"name": "hub", "rotation": 45}],
  "slots": [{"name": "wheel", "bone": "hub", "image": "wide"}],
  "animations": {"spin": {"bones": {"hub": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]}}}}
})";

using ReinitialiseTest = SkeletonTest;

TEST_F(ReinitialiseTest, NewDataStartsFromItsSetupPoseWithNoTracks) {
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  // The swap ends the entry, so it is held weakly and can be asked afterwards whether it is gone.
  Weak<TrackEntry> old = s.State().SetAnimation(0, "beat", true);
  s.State().AddAnimation(1, "hold90", true, 0);
  Frames(3);
  const std::size_t before = journal.GetLines().size();
  s.GetSkeleton().color.a = 0;

  s.SetSkeletonData(Data(kOtherSkeleton, "other"));
  EXPECT_FALSE(old);
  EXPECT_EQ(s.State().GetCurrent(0), nullptr);
  EXPECT_EQ(s.State().GetCurrent(1), nullptr);
  EXPECT_EQ(s.GetSkeleton().FindSlot("hand"), nullptr);
  ASSERT_NE(s.GetSkeleton().FindSlot("wheel"), nullptr);
  EXPECT_FLOAT_EQ(s.GetSkeleton().Bones()[0].rotation, 45);
  EXPECT_FLOAT_EQ(s.GetSkeleton().color.a, 0) << "the skeleton colour is the caller's and stays";
  EXPECT_NE(s.State().FindAnimation("spin"), nullptr);
  EXPECT_EQ(s.State().FindAnimation("beat"), nullptr);

  // Two seconds would be enough for the old loop to report again if it were still running.
  Frames(20);
  EXPECT_EQ(journal.GetLines().size(), before) << "nothing of the old tracks reports";
  s.State().SetAnimation(0, "spin", true);
  Frames(5);
  // Half of the 360° turn on top of the setup rotation of 45°; the stored angle isn't wrapped.
  EXPECT_NEAR(s.GetSkeleton().Bones()[0].rotation, 45 + 180, 1e-3);
}

TEST_F(ReinitialiseTest, InitializeStartsTheNamedAnimation) {
  auto* s = engine.CreateObject("skeleton")->AddComponent<SkeletonAnimation>();
  // Name and loop flag have to be set before the data, since setting the data is what starts the
  // animation. That is why the component is made by hand here: Spawn sets the data at once.
  s->animationName = "turn";
  s->loop = false;
  s->SetSkeletonData(Data());
  ASSERT_NE(s->State().GetCurrent(0), nullptr);
  EXPECT_EQ(s->State().GetCurrent(0)->GetAnimation().name, "turn");
  EXPECT_FALSE(s->State().GetCurrent(0)->loop);
  Frames(10);
  EXPECT_NEAR(ArmRotation(*s), 90, 1e-3);
}

// A one-second step makes all of "beat" due in a single update. The listener swaps the data at
// "start", and what was still to be reported belongs to an entry that no longer exists.
TEST_F(ReinitialiseTest, NewDataFromACallbackDropsTheRestOfThatUpdatesCallbacks) {
  static_cast<VirtualClock&>(engine.GetClock()).SetStep(1);
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().onEvent.Add([&](TrackEntry&, const AnimationEvent&) { s.SetSkeletonData(Data(kOtherSkeleton)); });
  int entryEvents = 0;
  s.State().SetAnimation(0, "beat", true)->onEvent.Add([&](TrackEntry&, const AnimationEvent&) { ++entryEvents; });
  Frames(3);
  EXPECT_EQ(journal.GetLines(), std::vector<std::string>{"start@1"}) << "'middle', 'end' and the completion were moot";
  // The entry's own listener still hears "start", the event being reported when the swap happened,
  // and nothing after it.
  EXPECT_EQ(entryEvents, 1);
}

// Null data is allowed and leaves an empty skeleton. Asking it for an animation returns null
// without a log line, so callers must check the entry before using it.
TEST_F(ReinitialiseTest, WithoutDataTheSkeletonIsEmptyAndQuiet) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "turn", true);
  s.SetSkeletonData(nullptr);
  LogCapture log;
  EXPECT_EQ(s.State().SetAnimation(0, "idle", true), nullptr);
  Frames(3);
  std::vector<SpriteQuad> quads;
  s.CollectQuads(quads);
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(s.GetSkeleton().Bones().empty());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace qe
