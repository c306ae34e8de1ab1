// Tracks: what setting, queuing, emptying and clearing do, and how tracks and entries combine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "skeleton_fixture.h"

namespace qe {
namespace {

using TrackTest = SkeletonTest;

// The two weak pointers show that a replaced entry and its queue end at different moments: the
// queued entry is gone as soon as SetAnimation returns, while the one that was playing lives on
// until the next update.
TEST_F(TrackTest, SetReplacesWhatPlaysAndWhatIsQueued) {
  SkeletonAnimation& s = Spawn();
  Weak<TrackEntry> first = s.State().SetAnimation(0, "hold30", true);
  Weak<TrackEntry> queued = s.State().AddAnimation(0, "hold90", true, 0.2f);
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 30);

  TrackEntry* replacement = s.State().SetAnimation(0, "lift", true);
  EXPECT_FALSE(queued) << "the queue is dropped at once";
  Frames(1);
  EXPECT_FALSE(first) << "the replaced entry ends with the next update (no mix time)";
  EXPECT_EQ(s.State().GetCurrent(0), replacement);
  // "lift" leaves the arm's rotation alone, so once "hold30" has ended the arm is back at its
  // setup angle of 0.
  EXPECT_FLOAT_EQ(ArmRotation(s), 0);
  EXPECT_FLOAT_EQ(s.GetSkeleton().Bones()[1].position.y, 2);
  // 20 frames are 2 s, far past the 0.2 s delay of the dropped entry, so it would have taken over
  // by now had it stayed queued.
  Frames(20);
  EXPECT_EQ(s.State().GetCurrent(0), replacement) << "nothing queued before the replacement follows it";
}

struct QueueCase {
  const char* name;
  bool currentLoops;  // "hold30", 1 s long
  int framesBeforeAdd;
  // Zero or less waits for the predecessor's end, or for the end of its pass in progress if it
  // loops. A positive value counts from the predecessor's start, not from the call.
  float delay;
  int startFrame;         // the frame in whose update "hold90" takes over
  double startTrackTime;  // its track time in that frame
};

class QueueTest : public SkeletonTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueueTest, QueuedEntryFollowsItsPredecessor) {
  const QueueCase& c = GetParam();
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "hold30", c.currentLoops);
  Frames(c.framesBeforeAdd);
  TrackEntry* next = s.State().AddAnimation(0, "hold90", true, c.delay);
  ASSERT_TRUE(next);
  int frame = c.framesBeforeAdd;
  // Stepping one frame at a time finds the exact frame of the change. The bound of 100 turns an
  // entry that doesn't start into a failed comparison instead of an endless loop.
  while (s.State().GetCurrent(0) != next && frame < 100) {
    Frames(1);
    ++frame;
  }
  EXPECT_EQ(frame, c.startFrame);
  EXPECT_NEAR(next->TrackTime(), c.startTrackTime, 1e-6);
  EXPECT_FLOAT_EQ(ArmRotation(s), 90) << "the new entry poses the skeleton in the frame it starts";
}

INSTANTIATE_TEST_SUITE_P(Delays, QueueTest,
                         ::testing::Values(QueueCase{"NonLoopingEndsThenNextStarts", false, 0, 0, 10, 0},
                                           QueueCase{"NegativeDelayCountsAsNone", false, 0, -0.5f, 10, 0},
                                           QueueCase{"AlreadyOverStartsAtOnce", false, 15, 0, 16, 0.1},
                                           QueueCase{"LoopingEndsThePassInProgress", true, 13, 0, 20, 0},
                                           QueueCase{"AddedAtAPassEndWaitsForTheNextOne", true, 10, 0, 20, 0},
                                           QueueCase{"DelayCountsFromThePredecessorsStart", true, 3, 0.5f, 5, 0},
                                           QueueCase{"LeftoverTimeIsPlayedByTheNewEntry", true, 0, 0.25f, 3, 0.05}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no predecessor the delay counts from the call itself: 0.5 s is five frames, so the journal
// is still empty after four, and its first line names frame 5.
TEST_F(TrackTest, AddOnAnEmptyTrackStartsAfterTheDelay) {
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().AddAnimation(0, "beat", false, 0.5f);
  Frames(4);
  EXPECT_TRUE(journal.GetLines().empty());
  Frames(2);
  EXPECT_EQ(journal.GetLines().front(), "start@5");
}

TEST_F(TrackTest, EntriesQueueInAChain) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "short", false);
  s.State().AddAnimation(0, "hold30", false, 0);
  s.State().AddAnimation(0, "hold90", false, 0);
  // Each entry waits for the one queued just before it. Three frames see "short" end, and ten more
  // cover the 1 s of "hold30", which is what "hold90" waits for.
  Frames(3);
  EXPECT_EQ(s.State().GetCurrent(0)->GetAnimation().name, "hold30");
  Frames(10);
  EXPECT_EQ(s.State().GetCurrent(0)->GetAnimation().name, "hold90");
}

struct CompletionCase {
  bool loop;
  int frames;
  int completions;
};

class CompletionTest : public SkeletonTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, CompletionAtEveryLoopEndOrOnceAtTheEnd) {
  SkeletonAnimation& s = Spawn();
  int onState = 0, onEntry = 0;
  s.State().onComplete.Add([&](TrackEntry&) { ++onState; });
  // The entry's own listener is added to the returned pointer before a frame runs, so both
  // counters see the same passes.
  s.State().SetAnimation(0, "turn", GetParam().loop)->onComplete.Add([&](TrackEntry&) { ++onEntry; });
  Frames(GetParam().frames);
  EXPECT_EQ(onState, GetParam().completions);
  EXPECT_EQ(onEntry, GetParam().completions);
}

// A pass of "turn" takes 10 frames, so a looping entry completes frames / 10 times, rounded down:
// 35 gives 3. Without looping the count stays at 1 however long the track runs on.
INSTANTIATE_TEST_SUITE_P(Passes, CompletionTest,
                         ::testing::Values(CompletionCase{true, 9, 0}, CompletionCase{true, 10, 1},
                                           CompletionCase{true, 35, 3}, CompletionCase{true, 60, 6},
                                           CompletionCase{false, 9, 0}, CompletionCase{false, 10, 1},
                                           CompletionCase{false, 35, 1}));

TEST_F(TrackTest, EmptyAnimationFadesTheTrackOutOverItsMixTime) {
  SkeletonAnimation& s = Spawn();
  Weak<TrackEntry> held = s.State().SetAnimation(0, "hold90", true);
  Frames(1);
  TrackEntry* empty = s.State().SetEmptyAnimation(0, 1);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->IsEmptyAnimation());
  Frames(5);
  // Halfway through the 1 s mix half of the 90 degrees is left. The old entry has to stay alive
  // until the mix ends, because its pose is what is being faded.
  EXPECT_NEAR(ArmRotation(s), 45, 1e-3);
  EXPECT_TRUE(held) << "still fading out";
  Frames(5);
  EXPECT_NEAR(ArmRotation(s), 0, 1e-3);
  EXPECT_FALSE(held);
  Frames(5);
  EXPECT_FLOAT_EQ(ArmRotation(s), 0);
}

TEST_F(TrackTest, EmptyAnimationWithoutMixStopsTheTrackAtOnce) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "hold90", true);
  Frames(1);
  s.State().SetEmptyAnimation(0, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 0);
}

TEST_F(TrackTest, FadingOutAHigherTrackUncoversTheLowerOne) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "hold30", true);
  s.State().SetAnimation(1, "hold90", true);
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 90);
  s.State().SetEmptyAnimation(1, 1);
  Frames(5);
  // The fade goes towards the lower track, not the setup pose: 30 + (90 - 30) × 0.5 = 60, where a
  // fade to the setup pose would give 45.
  EXPECT_NEAR(ArmRotation(s), 60, 1e-3);
  Frames(5);
  EXPECT_NEAR(ArmRotation(s), 30, 1e-3);
}

TEST_F(TrackTest, HigherTrackOverridesOnlyWhatItKeys) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "hold30", true);
  s.State().SetAnimation(1, "lift", true);
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 30);
  EXPECT_FLOAT_EQ(s.GetSkeleton().Bones()[1].position.y, 2);
  s.State().SetAnimation(2, "hold90", true);
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 90);
}

TEST_F(TrackTest, ClearingATrackReturnsWhatItKeyedToTheSetupPose) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "hold30", true);
  Weak<TrackEntry> lift = s.State().SetAnimation(1, "lift", true);
  Frames(1);
  // Unlike a replacement, clearing frees the entry within the call, but the bones keep their last
  // pose until the next frame puts them back.
  s.State().ClearTrack(1);
  EXPECT_FALSE(lift);
  EXPECT_EQ(s.State().GetCurrent(1), nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 30);
  EXPECT_FLOAT_EQ(s.GetSkeleton().Bones()[1].position.y, 0);
  s.State().ClearTracks();
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 0);
  EXPECT_EQ(s.State().GetCurrent(0), nullptr);
}

TEST_F(TrackTest, MixTimeCrossesOverFromTheReplacedEntry) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "hold30", true);
  Frames(1);
  // The mix time is set on the returned entry before the next frame runs. Five frames later the
  // arm is midway between 30 and 90.
  s.State().SetAnimation(0, "hold90", true)->mixDuration = 1;
  Frames(5);
  EXPECT_NEAR(ArmRotation(s), 60, 1e-3);
  Frames(5);
  EXPECT_NEAR(ArmRotation(s), 90, 1e-3);
}

TEST_F(TrackTest, AnEntryNeverShownIsNotFadedFrom) {
  SkeletonAnimation& s = Spawn();
  Weak<TrackEntry> unseen = s.State().SetAnimation(0, "hold30", true);
  // No frame has run, so "hold30" has not posed anything yet. It is freed at once, and the arm
  // stands at 90 in the middle of the mix time instead of somewhere between.
  s.State().SetAnimation(0, "hold90", true)->mixDuration = 1;
  EXPECT_FALSE(unseen);
  Frames(5);
  EXPECT_FLOAT_EQ(ArmRotation(s), 90);
}

TEST_F(TrackTest, TimeScalesMultiply) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "turn", false);
  s.State().timeScale = 2;
  engine.SetTimeScale(0.5f);
  // The two scales cancel out, so 0.4 s of "turn" are played, at 90 degrees per second: 36.
  Frames(4);
  EXPECT_NEAR(ArmRotation(s), 36, 1e-3) << "0.4 s of frames × 0.5 × 2";
  s.State().timeScale = 0;
  Frames(4);
  EXPECT_NEAR(ArmRotation(s), 36, 1e-3);
}

TEST_F(TrackTest, UnknownAnimationIsLoggedAndChangesNothing) {
  SkeletonAnimation& s = Spawn();
  TrackEntry* playing = s.State().SetAnimation(0, "hold30", true);
  LogCapture log;
  EXPECT_EQ(s.State().SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(s.State().AddAnimation(0, "dance", true, 0), nullptr);
  EXPECT_EQ(s.State().GetCurrent(0), playing);
  EXPECT_THAT(log.Lines(), ::testing::Each(std::string("Skeleton 'test' has no animation 'dance'")));
  // Each also matches an empty list, so the count is what proves that both calls logged.
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(s.State().FindAnimation("turn"), nullptr);
  EXPECT_EQ(s.State().FindAnimation("dance"), nullptr);
}

TEST_F(TrackTest, TrackNumbersOutOfRangeAreRefused) {
  SkeletonAnimation& s = Spawn();
  LogCapture log;
  EXPECT_EQ(s.State().SetAnimation(-1, "turn", true), nullptr);
  EXPECT_EQ(s.State().SetAnimation(AnimationState::kTrackCount, "turn", true), nullptr);
  EXPECT_TRUE(log.Contains("Animation track -1 doesn't exist"));
  EXPECT_NE(s.State().SetAnimation(AnimationState::kTrackCount - 1, "turn", true), nullptr);
}

}  // namespace
}  // namespace qe
