// Events fire exactly once per pass, in the update whose time reaches them, whatever the frame step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skeleton_fixture.h"

namespace qe {
namespace {

using EventTest = SkeletonTest;

// "beat" is 1 s long with events "start" at 0, "middle" at 0.5 and "end" at 1.
struct StepCase {
  // Seconds of virtual time that one frame adds.
  double step;
  // Step times frames is the time compared: 0.7 and 5 stop at 3.5 s, inside the fourth pass.
  int frames;
};

class EventStepTest : public SkeletonTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  // What a looping "beat" reports up to `time`, in order: each pass's events, then its completion.
  static std::vector<std::string> Expected(double time) {
    // At 3.5 s this holds three full passes of four lines each, then "start" and "middle" of the
    // fourth, 14 in all.
    std::vector<std::string> expected;
    // The bound is inclusive because a time right on a pass boundary also begins the next pass: at
    // 3.0 s, pass 3 adds its "start".
    for (int pass = 0; pass <= static_cast<int>(time); ++pass) {
      const double start = pass;
      for (const auto& [name, at] : {std::pair{"start", 0.0}, {"middle", 0.5}, {"end", 1.0}})
        if (start + at <= time + 1e-9) expected.emplace_back(name);
      // The completion closes its own pass, so it has to precede the next pass's "start", due at
      // that same moment.
      if (start + 1 <= time + 1e-9) expected.emplace_back("complete:beat");
    }
    return expected;
  }
};

TEST_P(EventStepTest, EachEventOncePerPassInOrder) {
  // The cast holds because the fixture builds its engine on a VirtualClock; the step has to change
  // before the first frame runs.
  static_cast<VirtualClock&>(engine.GetClock()).SetStep(GetParam().step);
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().SetAnimation(0, "beat", true);
  Frames(GetParam().frames);
  std::vector<std::string> reported;
  // Frame numbers depend on the step, so each line is cut at '@' and only names and order are
  // compared.
  for (const std::string& line : journal.GetLines()) reported.push_back(line.substr(0, line.find('@')));
  EXPECT_EQ(reported, Expected(GetParam().step * GetParam().frames));
}

// The steps include ones that hit the event times, ones that land between them, and 2.5 s, which
// crosses several passes in a single update.
INSTANTIATE_TEST_SUITE_P(FrameSteps, EventStepTest,
                         ::testing::Values(StepCase{0.1, 30}, StepCase{1.0 / 60, 180}, StepCase{0.25, 12},
                                           StepCase{0.3, 10}, StepCase{0.7, 5}, StepCase{1.0, 3}, StepCase{2.5, 2}));

// At 0.1 s a frame, 0.5 s is reached in frame 5 and 1 s in frame 10. The ten frames after that
// must add nothing, since the animation doesn't loop.
TEST_F(EventTest, EventsFireInTheFrameThatReachesTheirTime) {
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().SetAnimation(0, "beat", false);
  Frames(20);
  EXPECT_EQ(journal.GetLines(), (std::vector<std::string>{"start@1", "middle@5", "end@10", "complete:beat@10"}));
}

TEST_F(EventTest, AStepOverTheWholeAnimationFiresEachEventOnce) {
  static_cast<VirtualClock&>(engine.GetClock()).SetStep(5);
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().SetAnimation(0, "beat", false);
  Frames(3);
  EXPECT_EQ(journal.GetLines(), (std::vector<std::string>{"start@1", "middle@1", "end@1", "complete:beat@1"}));
}

// "start" and "end" have no value in the skeleton, so theirs arrive empty.
TEST_F(EventTest, EntryListenersHearTheirOwnEventsWithTheirValues) {
  SkeletonAnimation& s = Spawn();
  std::vector<std::string> heard;
  TrackEntry* entry = s.State().SetAnimation(0, "beat", false);
  entry->onEvent.Add([&](TrackEntry& from, const AnimationEvent& e) {
    EXPECT_EQ(&from, entry);
    heard.push_back(e.name + "=" + e.value);
  });
  s.State().SetAnimation(1, "beat", false);  // another entry's events don't reach it
  Frames(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"start=", "middle=half", "end="}));
}

// The second update reaches 0.5 s, which puts "beat" 0.2 s in, past its "start". The third leaves
// it at 0.45 s, and the fourth takes it over 0.5 s.
TEST_F(EventTest, AnEntryStartingMidUpdateReportsFromItsOwnStart) {
  static_cast<VirtualClock&>(engine.GetClock()).SetStep(0.25);
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().SetAnimation(0, "short", false);    // ends at 0.3 s
  s.State().AddAnimation(0, "beat", false, 0);  // from 0.3 s: "middle" at 0.8 s
  Frames(4);
  EXPECT_EQ(journal.GetLines(), (std::vector<std::string>{"complete:short@2", "start@2", "middle@4"}));
}

// "beat" would reach "middle" in frame 5, well inside the one-second fade, yet stays silent.
// "hold30" starts after frame 2 and so completes in frame 12.
TEST_F(EventTest, AFadingOutEntryReportsNothingMore) {
  SkeletonAnimation& s = Spawn();
  Journal journal(engine, s.State());
  s.State().SetAnimation(0, "beat", true);
  Frames(2);
  s.State().SetAnimation(0, "hold30", true)->mixDuration = 1;
  Frames(15);
  EXPECT_EQ(journal.GetLines(), (std::vector<std::string>{"start@1", "complete:hold30@12"}));
}

// The callback replaces the very entry that is reporting. The new entry is current by the end of
// that frame, and its pose is read one frame later.
TEST_F(EventTest, CallbacksMayChangeTheTracks) {
  SkeletonAnimation& s = Spawn();
  s.State().SetAnimation(0, "beat", false)->onComplete.Add([&](TrackEntry&) {
    s.State().SetAnimation(0, "hold90", true);
  });
  Frames(10);
  EXPECT_EQ(s.State().GetCurrent(0)->GetAnimation().name, "hold90");
  Frames(1);
  EXPECT_FLOAT_EQ(ArmRotation(s), 90);
}

}  // namespace
}  // namespace qe
