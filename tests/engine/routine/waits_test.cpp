/*
 * Runs small coroutines that await one or more waits and checks the frame and phase in which they
 * resume. Routines write to a journal that stamps each line as "text@frame/phase", so a single
 * comparison covers timing, phase and order. The parameterized cases await one wait from between
 * frames; the later tests start routines inside an Update or start several together. A frame
 * advances the clock by 1/60 s at time scale 1, which turns the seconds in the tests into frame
 * counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/routine/routine_fixture.h"

namespace qe::routine_test {
namespace {

// The wait is taken by value so that it lives in the coroutine's own frame across the suspension.
// The journal is only referenced and must outlive the routine.
template <class Wait>
Routine AwaitOnce(Journal& journal, Wait wait) {
  co_await std::move(wait);
  journal.Note("resumed");
}

struct WaitCase {
  const char* name;
  float timeScale;
  // Builds the routine when the test runs, since the journal it writes to belongs to the fixture
  // and doesn't exist yet when the cases are listed.
  std::function<Routine(Journal&)> routine;
  Lines expected;  // within 200 frames of the start
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// reports.
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class WaitTimingTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Started between frames, after some frames have run so that the clock has summed many steps.
TEST_P(WaitTimingTest, ResumesOnTheExpectedFrameAndPhase) {
  const WaitCase& c = GetParam();
  engine.SetTimeScale(c.timeScale);
  engine.RunFrames(7);
  // Frames in the journal count from here, so a case expects 30 and not 37 for half a second.
  journal.SetOrigin();
  Start(c.routine(journal));
  // Well past the longest expected wait of 120 frames, so a second resume or a late one would show
  // up too.
  engine.RunFrames(200);
  EXPECT_EQ(journal.Take(), c.expected);
}

Routine AwaitSeconds(Journal& j, float s) { return AwaitOnce(j, Seconds(s)); }
Routine AwaitRealtime(Journal& j, float s) { return AwaitOnce(j, SecondsRealtime(s)); }

// Expected frames are seconds × 60 ÷ time scale: 0.5 s takes 30 frames at full speed and 60 at
// half speed, while realtime waits leave the scale out. A tenth of a second must take 6 frames,
// not 7, however the summed steps round. Zero or negative seconds still suspend until frame 1,
// whereas an Until that holds already, or has no condition, goes straight on and notes
// "@0/between".
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTimingTest,
    ::testing::Values(
        WaitCase{"HalfASecond", 1, [](Journal& j) { return AwaitSeconds(j, 0.5f); }, {"resumed@30/Routines"}},
        WaitCase{"ATenthNotRoundedUp", 1, [](Journal& j) { return AwaitSeconds(j, 0.1f); }, {"resumed@6/Routines"}},
        WaitCase{"TwoSeconds", 1, [](Journal& j) { return AwaitSeconds(j, 2); }, {"resumed@120/Routines"}},
        WaitCase{"ZeroSecondsIsTheNextFrame", 1, [](Journal& j) { return AwaitSeconds(j, 0); }, {"resumed@1/Routines"}},
        WaitCase{
            "NegativeSecondsIsTheNextFrame", 1, [](Journal& j) { return AwaitSeconds(j, -3); }, {"resumed@1/Routines"}},
        WaitCase{"SecondsAtHalfSpeed", 0.5f, [](Journal& j) { return AwaitSeconds(j, 0.5f); }, {"resumed@60/Routines"}},
        WaitCase{"SecondsAtTimeScaleZeroNeverEnd", 0, [](Journal& j) { return AwaitSeconds(j, 0.5f); }, {}},
        WaitCase{
            "RealtimeQuarterSecond", 1, [](Journal& j) { return AwaitRealtime(j, 0.25f); }, {"resumed@15/Routines"}},
        WaitCase{"RealtimeIgnoresHalfSpeed",
                 0.5f,
                 [](Journal& j) { return AwaitRealtime(j, 0.5f); },
                 {"resumed@30/Routines"}},
        WaitCase{"RealtimeIgnoresTimeScaleZero",
                 0,
                 [](Journal& j) { return AwaitRealtime(j, 0.5f); },
                 {"resumed@30/Routines"}},
        WaitCase{"NextFrame", 1, [](Journal& j) { return AwaitOnce(j, NextFrame()); }, {"resumed@1/Routines"}},
        WaitCase{"EndOfFrameBetweenFramesIsTheNextOne",
                 1,
                 [](Journal& j) { return AwaitOnce(j, EndOfFrame()); },
                 {"resumed@1/EndOfFrame"}},
        WaitCase{"UntilBecomesTrue",
                 1,
                 [](Journal& j) { return AwaitOnce(j, Until([&j] { return j.Frame() >= 4; })); },
                 {"resumed@4/Routines"}},
        WaitCase{"UntilTrueAlreadyDoesNotSuspend",
                 1,
                 [](Journal& j) { return AwaitOnce(j, Until([] { return true; })); },
                 {"resumed@0/between"}},
        WaitCase{"UntilWithoutConditionDoesNotSuspend",
                 1,
                 [](Journal& j) { return AwaitOnce(j, Until(nullptr)); },
                 {"resumed@0/between"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The condition counts its own calls: one at the co_await, then one a frame. The fourth call, on
// frame 3, returns true, and the frames after that add no more.
TEST_F(RoutineTest, UntilIsCheckedOnceInEachRoutinesPhase) {
  int checks = 0;
  Start(AwaitOnce(journal, Until([&] { return ++checks == 4; })));
  EXPECT_EQ(checks, 1);  // at the co_await itself
  engine.RunFrames(2);
  EXPECT_EQ(checks, 3);
  engine.RunFrames(5);
  EXPECT_EQ(checks, 4);
  EXPECT_EQ(journal.Take(), (Lines{"resumed@3/Routines"}));
}

Routine WaitsAcrossThePhases(Journal& journal) {
  journal.Note("start");
  // Started from frame 1's Update, so the end of that same frame is still ahead.
  co_await EndOfFrame();
  journal.Note("end of frame");
  co_await EndOfFrame();  // awaited in the EndOfFrame phase: the next frame's
  journal.Note("end of frame");
  // Awaited at the end of frame 2, so it resumes in frame 3's Routines phase, between Update and
  // LateUpdate.
  co_await NextFrame();
  journal.Note("next frame");
  // Counted from frame 3, the 30 frames end on frame 33.
  co_await Seconds(0.5f);
  journal.Note("half a second");
}

TEST_F(RoutineTest, PhasesOfTheFrameWaitsRelativeToUpdateAndLateUpdate) {
  owner->journal = &journal;
  owner->onUpdate = [&] {
    // The check on the frame count keeps later updates from starting further copies.
    if (engine.Time().frameCount == 1) Start(WaitsAcrossThePhases(journal));
  };
  engine.RunFrames(3);
  EXPECT_EQ(journal.Take(),
            (Lines{"update@1/Update", "start@1/Update", "late@1/LateUpdate", "end of frame@1/EndOfFrame",
                   "update@2/Update", "late@2/LateUpdate", "end of frame@2/EndOfFrame", "update@3/Update",
                   "next frame@3/Routines", "late@3/LateUpdate"}));
  // Silences the owner's own update and late lines, leaving just the routine's in the next Take.
  owner->journal = nullptr;
  engine.RunFrames(30);
  EXPECT_EQ(journal.Take(), (Lines{"half a second@33/Routines"}));
}

// The rest of the starting frame doesn't count towards the wait: begun in frame 12's Update, it
// ends on 12 + 30 = 42.
TEST_F(RoutineTest, SecondsStartedInAnUpdateLandExactlyThatManyFramesLater) {
  engine.RunFrames(11);
  owner->onUpdate = [&] {
    if (engine.Time().frameCount == 12) Start(AwaitOnce(journal, Seconds(0.5f)));
  };
  engine.RunFrames(40);
  EXPECT_EQ(journal.Take(), (Lines{"resumed@42/Routines"}));
}

// Wraps a wait in a Routine, so that NoteAfter can take different kinds of wait as one type.
template <class Wait>
Routine WaitFor(Wait wait) {
  co_await std::move(wait);
}

Routine FramesOf(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
}

// The name is a copy, because the caller's temporary string is gone by the time the routine
// resumes.
Routine NoteAfter(Journal& journal, std::string name, Routine wait) {
  co_await std::move(wait);
  journal.Note(name);
}

// All four become ready on frame 3. Resuming by when the current wait began would put "frames"
// last, as it begins a new wait each frame; the expected order is that of the Start calls.
TEST_F(RoutineTest, RoutinesReadyInTheSamePhaseResumeInTheOrderTheyWereStarted) {
  auto operation = std::make_shared<AsyncOperation>();
  owner->onUpdate = [&] {
    // Completing in Update doesn't resume the waiter on the spot; that happens in the Routines
    // phase of the same frame.
    if (engine.Time().frameCount == 3) operation->Complete();
  };
  Start(NoteAfter(journal, "operation", WaitFor(operation)));
  Start(NoteAfter(journal, "seconds", WaitFor(Seconds(3.0f / 60))));
  Start(NoteAfter(journal, "frames", FramesOf(3)));  // its last wait began after the others' waits
  Start(NoteAfter(journal, "until", WaitFor(Until([&] { return journal.Frame() >= 3; }))));
  engine.RunFrames(4);
  EXPECT_EQ(journal.Take(),
            (Lines{"operation@3/Routines", "seconds@3/Routines", "frames@3/Routines", "until@3/Routines"}));
}

}  // namespace
}  // namespace qe::routine_test
