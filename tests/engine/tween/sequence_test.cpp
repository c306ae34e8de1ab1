// Sequences: placement of items, callback order, start values, loops, nesting and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tween_fixture.h"

namespace qe {
namespace {

// Adds an event log to the tween fixture, so a test can compare the order and the frame of
// callbacks in one vector.
class SequenceTest : public TweenFixture {
 protected:
  std::vector<std::string> events;
  // Records what happened and when (in tenths of a second of engine time).
  std::function<void()> Record(const std::string& what) {
    // At time scale 1 a frame lasts 0.1 s, so the number after the @ is also the frame count:
    // "shake@4" means the fourth frame. Rounding hides the small error that repeated adding of 0.1
    // leaves in the clock.
    return [this, what] { events.push_back(what + "@" + std::to_string(std::lround(engine.Time().time * 10))); };
  }
};

// Three appended rotations of one transform run for 0.1, 0.2 and 0.1 s, 0.4 s in total. None is
// given a start, so the second must pick up the 10 degrees left by the first, and the third the
// -10 left by the second.
TEST_F(SequenceTest, ShakeOfThreeRotationsTakesEachStartFromThePreviousEnd) {
  Transform& item = NewTransform();
  Sequence shake = tweens.NewSequence();
  shake.Append(tweens.RotateLocal(item, 10, 0.1f).SetEase(Ease::OutSine))
      .Append(tweens.RotateLocal(item, -10, 0.2f).SetEase(Ease::OutSine))
      .Append(tweens.RotateLocal(item, 0, 0.1f).SetEase(Ease::OutSine))
      .OnComplete(Record("shake"));
  EXPECT_NEAR(shake.Duration(), 0.4f, 1e-6f);
  Frames(1);
  EXPECT_NEAR(item.LocalRotation(), 10, 1e-3f);
  Frames(1);
  // Halfway through the second item: start 10, span -20, and OutSine at 0.5 is about 0.707, which
  // gives about -4.14 degrees.
  EXPECT_NEAR(item.LocalRotation(), 10 - 20 * EvaluateEase(Ease::OutSine, 0.5f), 1e-3f);
  Frames(1);
  EXPECT_NEAR(item.LocalRotation(), -10, 1e-3f);
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_NEAR(item.LocalRotation(), 0, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"shake@4"}));
  EXPECT_FALSE(shake.IsAlive());
}

// The timeline: A runs 0 to 0.3 and B joins it at 0, ending at 0.2; the interval reaches 0.5,
// where c1 sits and D starts, ending at 0.7. C (0.1 to 0.2) and c2 (0.25) are inserted at absolute
// times and don't move the end that later appends build on.
TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.MoveX(a, 3, 0.3f).OnComplete(Record("A")))
      .Join(tweens.MoveY(a, 2, 0.2f).OnComplete(Record("B")))
      .AppendInterval(0.2f)
      .AppendCallback(Record("c1"))
      .Insert(0.1f, tweens.MoveX(b, 1, 0.1f).OnComplete(Record("C")))
      .InsertCallback(0.25f, Record("c2"))
      .Append(tweens.MoveY(b, 5, 0.2f).SetEase(Ease::Linear).OnComplete(Record("D")))
      .OnComplete(Record("sequence"));
  EXPECT_NEAR(sequence.Duration(), 0.7f, 1e-6f);

  Frames(1);
  EXPECT_NEAR(b.Position().x, 0, 1e-3f) << "C waits for its insertion time";
  Frames(5);
  // The sixth frame is at 0.6 s, half of D's 0.2 s, so a linear move to 5 stands at 2.5.
  EXPECT_NEAR(b.Position().y, 2.5f, 1e-4f) << "D starts after the interval";
  Frames(1);
  // c2 is due at 0.25 and so is reported by the frame at 0.3. A, which ends at 0.3, still comes
  // before it: callbacks that fall within one step aren't sorted by their exact times.
  EXPECT_EQ(events, (std::vector<std::string>{"B@2", "C@2", "A@3", "c2@3", "c1@5", "D@7", "sequence@7"}));
  ExpectNear(a.Position(), {3, 2, 0});
  ExpectNear(b.Position(), {1, 5, 0});
}

TEST_F(SequenceTest, ItemsTakeTheirStartWhenTheyStart) {
  Transform& target = NewTransform();
  Sequence sequence = tweens.NewSequence();
  // The relative move reads its start after the first move has reached 5, so it ends at 5 + 1 = 6.
  // A start read at creation would give 1.
  sequence.Append(tweens.MoveLocalX(target, 5, 0.2f)).Append(tweens.MoveLocalX(target, 1, 0.2f).SetRelative());
  Frames(4);
  EXPECT_NEAR(target.LocalPosition().x, 6, 1e-4f);
}

// The delay counts once, before the first loop, not between loops. With 0.3 s of delay and loops
// of 0.4 s, the loops begin at 0.3 and 0.7, the callback in their middle falls at 0.5 and 0.9, and
// the sequence completes at 1.1.
TEST_F(SequenceTest, DelayAndRestartLoopsReplayTheItemsAndCallbacks) {
  Transform& target = NewTransform();
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.MoveLocalX(target, 10, 0.2f).SetEase(Ease::Linear))
      .AppendCallback(Record("half"))
      .Append(tweens.MoveLocalX(target, 0, 0.2f).SetEase(Ease::Linear))
      .SetDelay(0.3f)
      .SetLoops(2)
      .OnComplete(Record("done"));
  Frames(3);
  EXPECT_NEAR(target.LocalPosition().x, 0, 1e-3f);
  Frames(1);
  EXPECT_NEAR(target.LocalPosition().x, 5, 1e-4f);
  Frames(4);  // 0.8 s: first frame of the second loop
  EXPECT_NEAR(target.LocalPosition().x, 5, 1e-4f);
  Frames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"half@5", "half@9", "done@11"}));
  EXPECT_NEAR(target.LocalPosition().x, 0, 1e-4f);
}

// The callback at 0.45 is passed going forward by the frame at 0.5. On the way back the same point
// is reached at 2 - 0.45 = 1.55 s, so the frame at 1.6 reports it.
TEST_F(SequenceTest, YoyoPlaysBackwardsAndPassesCallbacksBothWays) {
  Transform& target = NewTransform();
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.MoveLocalX(target, 10, 1).SetEase(Ease::Linear))
      .InsertCallback(0.45f, Record("mid"))
      .SetLoops(2, LoopType::Yoyo);
  Frames(12);
  EXPECT_NEAR(target.LocalPosition().x, 8, 1e-4f);
  Frames(8);
  EXPECT_NEAR(target.LocalPosition().x, 0, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"mid@5", "mid@16"}));
  EXPECT_FALSE(sequence.IsAlive());
}

// Both items write the same x, the first from 0 to 1 and the second from 1 to 3. Going backwards,
// the second has to give way to the first, or x would stay at the value where they meet.
TEST_F(SequenceTest, PlayingBackwardsHandsOverBetweenItemsInReverse) {
  Transform& target = NewTransform();
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.MoveLocalX(target, 1, 0.2f).SetEase(Ease::Linear))
      .Append(tweens.MoveLocalX(target, 3, 0.2f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  Frames(3);
  EXPECT_NEAR(target.LocalPosition().x, 2, 1e-4f);
  Frames(2);  // 0.5 s: on the way back, in the second item
  EXPECT_NEAR(target.LocalPosition().x, 2, 1e-4f);
  engine.SetTimeScale(2);
  // At double speed the step is 0.2 s, taking the position back from 0.3 to 0.1. That crosses the
  // border at 0.2, and the first item, half played, must have the last word with 0.5.
  Frames(1);  // 0.7 s: one step back across both items, into the first
  EXPECT_NEAR(target.LocalPosition().x, 0.5f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(target.LocalPosition().x, 0, 1e-4f);
}

// One loop lasts 1 s. Frame 75 is the middle of the eighth loop, at the lowest point; frame 80 is
// a loop border, back at 0.
TEST_F(SequenceTest, EndlessSequenceKeepsRepeating) {
  Transform& target = NewTransform();
  Sequence bob = tweens.NewSequence();
  bob.Append(tweens.MoveLocalY(target, -0.5f, 0.5f).SetEase(Ease::InOutSine))
      .Append(tweens.MoveLocalY(target, 0, 0.5f).SetEase(Ease::InOutSine))
      .SetLoops(-1);
  Frames(75);
  EXPECT_NEAR(target.LocalPosition().y, -0.5f, 1e-4f);
  Frames(5);
  EXPECT_NEAR(target.LocalPosition().y, 0, 1e-4f);
  EXPECT_TRUE(bob.IsPlaying());
}

// The inner sequence fills the first 0.2 s of a 0.4 s parent that plays twice. Its callbacks, its
// own completion included, run again in the second loop, and its handle goes dead together with
// the parent's.
TEST_F(SequenceTest, NestedSequencesReplayWithTheirParent) {
  Transform& target = NewTransform();
  Sequence inner = tweens.NewSequence();
  inner.InsertCallback(0, Record("inner start"))
      .Append(tweens.MoveLocalX(target, 1, 0.2f).SetEase(Ease::Linear))
      .OnComplete(Record("inner"));
  Sequence outer = tweens.NewSequence();
  outer.Append(inner).Append(tweens.MoveLocalY(target, 2, 0.2f).SetEase(Ease::Linear)).SetLoops(2);
  Frames(1);
  ExpectNear(target.LocalPosition(), {0.5f, 0, 0});
  Frames(2);
  ExpectNear(target.LocalPosition(), {1, 1, 0});
  Frames(1);  // 0.4 s: the second loop begins, everything rewound to its start
  ExpectNear(target.LocalPosition(), {0, 0, 0});
  Frames(1);
  ExpectNear(target.LocalPosition(), {0.5f, 0, 0});
  Frames(3);
  ExpectNear(target.LocalPosition(), {1, 2, 0});
  // The second "inner start" belongs to frame 4, not 5: the step that ends the first loop at 0.4 s
  // also begins the second and passes its callback at time 0.
  EXPECT_EQ(events, (std::vector<std::string>{"inner start@1", "inner@2", "inner start@4", "inner@6"}));
  EXPECT_FALSE(outer.IsAlive());
  EXPECT_FALSE(inner.IsAlive());
}

// Complete comes at 0.2 s of the first of three loops, before the moves of b have started. They
// still reach their ends, the remaining loops are skipped, and of the callbacks just the
// sequence's own runs.
TEST_F(SequenceTest, CompletingJumpsEveryItemToItsEndWithoutInnerCallbacks) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.MoveX(a, 1, 0.5f).OnComplete(Record("item")))
      .AppendCallback(Record("between"))
      .Append(tweens.MoveX(b, 2, 0.5f))
      .Join(tweens.RotateLocal(b, 90, 0.2f))
      .SetLoops(3)
      .OnComplete(Record("sequence"));
  Frames(2);
  sequence.Complete();
  EXPECT_EQ(a.Position().x, 1);
  EXPECT_EQ(b.Position().x, 2);
  EXPECT_NEAR(b.LocalRotation(), 90, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence@2"}));
  EXPECT_FALSE(sequence.IsAlive());
}

// The length is zero, yet completion waits for the first step. The returned handle is dropped at
// once, which must not end the sequence.
TEST_F(SequenceTest, EmptySequenceCompletesInItsFirstStep) {
  bool done = false;
  tweens.NewSequence().OnComplete([&] { done = true; });
  Frames(1);
  EXPECT_TRUE(done);
}

// An endless item would leave the items after it without a start time. Inside a sequence it counts
// as one pass of 0.2 s, so the appended callback runs at 0.2.
TEST_F(SequenceTest, EndlessItemPlaysOnce) {
  Transform& target = NewTransform();
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.MoveLocalX(target, 1, 0.2f).SetLoops(-1)).AppendCallback(Record("after"));
  Frames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"after@2"}));
  EXPECT_FALSE(sequence.IsAlive());
}

// Covers four refusals: a tween that has already moved, adding to a nested sequence, adding to a
// started one, and appending a sequence to itself. A refused call leaves the duration as it was.
TEST_F(SequenceTest, RefusesTweensThatAlreadyPlayedAndChangesOnceStarted) {
  LogCapture log;
  Transform& target = NewTransform();
  Tween early = tweens.MoveLocalX(target, 1, 1);
  Frames(1);
  Sequence sequence = tweens.NewSequence();
  sequence.Append(early);
  EXPECT_EQ(sequence.Duration(), 0);
  EXPECT_TRUE(log.Contains("joins a sequence"));

  sequence.Append(tweens.MoveLocalY(target, 1, 0.5f));
  Sequence other = tweens.NewSequence();
  sequence.Append(other);
  other.Append(tweens.MoveLocalY(target, 1, 0.5f));  // nested: locked
  Frames(1);
  sequence.AppendInterval(1);
  // Still the 0.5 s of the one accepted move. The move added to the nested sequence would have
  // made it 1, and the interval would have added another second.
  EXPECT_NEAR(sequence.Duration(), 0.5f, 1e-6f);
  EXPECT_TRUE(log.Contains("can't take more items"));
  sequence.Append(sequence);  // not even itself
  EXPECT_NEAR(sequence.Duration(), 0.5f, 1e-6f);
}

// Once appended, a tween answers neither to its target, its id nor its own handle, because
// removing it alone would tear a hole in the timeline. The manager counts the pair as one active
// entry, and killing the sequence ends the tween too.
TEST_F(SequenceTest, TweensInsideASequenceAreOnlyReachedThroughIt) {
  Transform& target = NewTransform();
  Tween inside = tweens.MoveLocalX(target, 1, 1).SetId("inside");
  Sequence sequence = tweens.NewSequence();
  sequence.Append(inside);
  EXPECT_EQ(tweens.Kill(target), 0);
  EXPECT_EQ(tweens.Kill(TweenId{"inside"}), 0);
  inside.Kill();
  EXPECT_TRUE(inside.IsAlive());
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  sequence.Kill();
  EXPECT_FALSE(inside.IsAlive());
}

}  // namespace
// A sequence killed before it ever played still has its items' own entries in the manager's list;
// they are freed once, with the sequence, so later tweens never share a slot.
TEST_F(SequenceTest, ASequenceKilledBeforeItPlaysFreesItsItemsOnce) {
  Transform& first = NewTransform("first");
  Transform& second = NewTransform("second");
  Sequence gone = tweens.NewSequence();
  gone.Append(tweens.MoveLocalX(first, 5, 0.2f)).Append(tweens.MoveLocalX(first, 6, 0.2f));
  // Killed before the first frame, while the two items have not yet been played by the sequence.
  gone.Kill();
  Frames(1);
  // Four sequences of one item each, told apart by their lengths and ends.
  std::vector<Sequence> made;
  // Odd numbers move first and even ones second, with lengths of 0.1 to 0.4 s, so records that got
  // mixed up would show in a duration or an end value.
  for (int i = 1; i <= 4; ++i) {
    made.push_back(tweens.NewSequence());
    made.back().Append(tweens.MoveLocalX(i % 2 ? first : second, static_cast<float>(i), 0.1f * static_cast<float>(i)));
  }
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(made[static_cast<std::size_t>(i - 1)].Duration(), 0.1f * i) << i;
  // By 0.4 s the longest sequence has ended. On each target the longer move writes last, which
  // leaves 3 on first and 4 on second.
  RunUntil(Now(), 0.4);
  EXPECT_FLOAT_EQ(first.LocalPosition().x, 3);
  EXPECT_FLOAT_EQ(second.LocalPosition().x, 4);
}

}  // namespace qe
