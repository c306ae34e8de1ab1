// Ending tweens: kill and complete (one, by target, by id), destroyed targets, callbacks that
// create or end tweens, pausing, and awaiting completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "tween_fixture.h"

namespace qe {
namespace {

using TweenControlTest = TweenFixture;

// Killed after 0.3 s of a linear move to 10, the target keeps x = 3: a kill neither rewinds nor
// jumps to the end.
TEST_F(TweenControlTest, KillLeavesTheValueAndRunsNoCallback) {
  Transform& target = NewTransform();
  int completions = 0;
  Tween tween = tweens.MoveX(target, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frames(3);
  tween.Kill();
  Frames(3);
  EXPECT_NEAR(target.Position().x, 3, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsAlive());
  tween.Kill(true);  // a stale handle does nothing
  EXPECT_EQ(completions, 0);
}

// A handle must recognise its own tween, not just a storage slot. Otherwise the calls on old would
// kill, pause or delay the new tween that may now occupy the freed record.
TEST_F(TweenControlTest, StaleHandleDoesNotReachTheTweenThatReusesItsSlot) {
  Transform& target = NewTransform();
  Tween old = tweens.MoveX(target, 1, 0.1f);
  Frames(1);  // finished, and its record freed
  Tween fresh = tweens.MoveX(target, 5, 1);
  old.Kill();
  old.Pause();
  old.SetDelay(3).SetEase(Ease::InBack);
  EXPECT_FALSE(old.IsAlive());
  EXPECT_TRUE(fresh.IsPlaying());
  // Ten frames are exactly the one second of the fresh tween; a delay of 3 s slipping through from
  // the stale handle would leave it short of 5.
  Frames(10);
  EXPECT_EQ(target.Position().x, 5);
}

// Complete works even on a tween still waiting in its delay: it reads the start of 1, adds the
// relative 2 and writes 3 straight away, without a frame in between.
TEST_F(TweenControlTest, CompleteJumpsToTheEndAndRunsTheCallbackOnce) {
  Transform& target = NewTransform();
  target.SetPosition({1, 0, 0});
  int completions = 0;
  Tween delayed = tweens.MoveX(target, 2, 1).SetRelative().SetDelay(5).OnComplete([&] { ++completions; });
  delayed.Complete();
  EXPECT_NEAR(target.Position().x, 3, 1e-6f) << "the start is read, then the end written";
  EXPECT_EQ(completions, 1);
  // Six seconds cover the delay of 5 and the duration of 1, so a tween that had survived its
  // completion would call back a second time here.
  Frames(60);
  EXPECT_EQ(completions, 1);

  Transform& looping = NewTransform();
  Tween endless = tweens.MoveX(looping, 4, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // Incremental loops go 0 to 4, then 4 to 8. At 1.5 s the second loop is under way, so completing
  // lands on 8.
  Frames(15);
  endless.Complete();  // endless: the end of the loop in progress
  EXPECT_NEAR(looping.Position().x, 8, 1e-4f);
}

// The target is the component handed to the tween, not the object that owns it. Killing by the
// transform therefore leaves the fade of the renderer on the same object running.
TEST_F(TweenControlTest, KillByTargetTouchesOnlyThatTarget) {
  GameObject& item = NewObject("item");
  GameObject& other = NewObject("other");
  auto* renderer = item.AddComponent<SpriteRenderer>();
  int completions = 0;
  tweens.MoveX(item.GetTransform(), 5, 1).OnComplete([&] { ++completions; });
  tweens.Scale(item.GetTransform(), 2, 1).OnComplete([&] { ++completions; });
  tweens.Fade(*renderer, 0, 1);
  tweens.MoveX(other.GetTransform(), 5, 1);

  EXPECT_TRUE(tweens.IsTweening(item.GetTransform()));
  EXPECT_EQ(tweens.Kill(item.GetTransform()), 2);
  EXPECT_FALSE(tweens.IsTweening(item.GetTransform()));
  EXPECT_TRUE(tweens.IsTweening(*renderer));
  // Kill and Complete return how many tweens they ended. Completing writes the end value at once,
  // hence the exact alpha of 0.
  EXPECT_EQ(tweens.Complete(*renderer), 1);
  EXPECT_EQ(renderer->color.a, 0);
  EXPECT_EQ(completions, 0);
  // What remains is the move of the other object.
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  EXPECT_EQ(tweens.Kill(item.GetTransform()), 0);
}

// Ids are compared by value, so the separately built Uid128{0, 7} below finds its tween. One id
// may be shared: both "move" tweens go with a single call, which returns 2.
TEST_F(TweenControlTest, KillAndCompleteById) {
  Transform& item = NewTransform();
  const Uid128 uid = Uid128::New();
  EXPECT_FALSE(uid.IsNil());
  EXPECT_NE(uid, Uid128::New());
  Sequence wrong = tweens.NewSequence();
  wrong.Append(tweens.RotateLocal(item, 10, 0.1f)).SetId("wrong-animation").SetId(uid);  // the uid replaces the text
  tweens.MoveX(item, 1, 1).SetId("move");
  tweens.MoveY(item, 1, 1).SetId("move");
  bool completed = false;
  tweens.Scale(item, 2, 1).SetId(Uid128{0, 7}).OnComplete([&] { completed = true; });

  // A tween holds one id, so after the second SetId the text no longer finds the sequence.
  EXPECT_FALSE(tweens.IsTweening(TweenId{"wrong-animation"}));
  EXPECT_EQ(tweens.Kill(TweenId{"wrong-animation"}), 0);
  EXPECT_TRUE(tweens.IsTweening(uid));
  EXPECT_EQ(tweens.Kill(uid), 1);
  EXPECT_FALSE(wrong.IsAlive());
  EXPECT_EQ(tweens.Kill(TweenId{"move"}), 2);
  EXPECT_EQ(tweens.Kill(TweenId{}), 0) << "no id matches nothing";
  EXPECT_EQ(tweens.Complete(Uid128{0, 7}), 1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(item.LocalScale(), (Vec3{2, 2, 2}));
}

// The two tweens cover both states at the moment of destruction: the move is running, the fade is
// still in its delay.
TEST_F(TweenControlTest, DestroyedTargetEndsTheTweenSilently) {
  GameObject& balloon = NewObject("balloon");
  auto* renderer = balloon.AddComponent<SpriteRenderer>();
  int callbacks = 0;
  Tween move =
      tweens.MoveY(balloon.GetTransform(), 9, 1).OnComplete([&] { ++callbacks; }).OnUpdate([&] { ++callbacks; });
  Tween fade = tweens.Fade(*renderer, 0, 1).SetDelay(0.5f).OnComplete([&] { ++callbacks; });
  AsyncOperationPtr done = move.Completion();
  Frames(2);
  // OnUpdate has counted during the first two frames; from here on no callback may run.
  callbacks = 0;
  engine.Destroy(&balloon);
  // Two more seconds go past the ends of both tweens, at 1 s and 1.5 s, so a late completion would
  // be noticed.
  Frames(20);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(move.IsAlive());
  EXPECT_FALSE(fade.IsAlive());
  EXPECT_TRUE(done->IsDone()) << "whoever awaits it is not left hanging";
}

// Losing the target of one item ends the sequence as a whole, without its completion callback.
// Callbacks that ran before the loss stand: the first move and the one after it were reached at
// 0.2 s.
TEST_F(TweenControlTest, DestroyedTargetEndsItsWholeSequenceSilently) {
  GameObject& first = NewObject("first");
  GameObject& second = NewObject("second");
  std::vector<std::string> calls;
  Sequence sequence = tweens.NewSequence();
  sequence.Append(tweens.MoveX(first.GetTransform(), 1, 0.2f).OnComplete([&] { calls.push_back("first"); }))
      .AppendCallback([&] { calls.push_back("between"); })
      .Append(tweens.MoveX(second.GetTransform(), 1, 0.2f).OnComplete([&] { calls.push_back("second"); }))
      .OnComplete([&] { calls.push_back("sequence"); });
  Frames(3);  // the second move is running
  engine.Destroy(&second);
  Frames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "between"}));
  EXPECT_FALSE(sequence.IsAlive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenControlTest, DestroyedInsideAFrameIsSeenFromTheNextStep) {
  // Destruction within a frame is deferred: an object destroyed by an update is gone at the end of
  // that frame, and its tween ends in the next Animation phase without touching it.
  struct Popper : Component {
    int frame = 0;
    void Update() override {
      // The third update comes at 0.3 s, well before the tween's end at 0.5, so the completion
      // must not be reached in the frames that follow.
      if (++frame == 3) Destroy(&GetGameObject());
    }
  };
  GameObject& item = NewObject("item");
  item.AddComponent<Popper>();
  bool completed = false;
  Tween tween = tweens.MoveX(item.GetTransform(), 1, 0.5f).OnComplete([&] { completed = true; });
  Frames(10);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsAlive());
}

// A generic tween has no component to watch. Deriving the target from Lifetime is what lets the
// manager learn that it is gone.
TEST_F(TweenControlTest, GenericTargetDestroyedMidTween) {
  struct Skin : Lifetime {
    float alpha = 1;
  };
  auto skin = std::make_unique<Skin>();
  Skin* raw = skin.get();
  bool completed = false;
  tweens
      .Animate<float>(
          *skin, [raw] { return raw->alpha; }, [raw](float a) { raw->alpha = a; }, 0.0f, 1)
      .OnComplete([&] { completed = true; });
  Frames(2);
  // The getter and setter hold a raw pointer that dangles from here on, so the tween must end
  // without calling either.
  skin.reset();
  Frames(10);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The second move is created while the manager is stepping through its tweens in frame 2. It must
// not move in that same step: x is still 1 after frame 2, 0.5 after frame 3 and 0 after frame 4.
TEST_F(TweenControlTest, CallbacksMayCreateTweensThatMoveFromTheNextFrame) {
  Transform& target = NewTransform();
  Tween second;
  tweens.MoveX(target, 1, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
    second = tweens.MoveX(target, 0, 0.2f).SetEase(Ease::Linear);
    // Enough new tweens to need fresh storage while the update is running.
    for (int i = 0; i < 600; ++i) tweens.MoveY(NewTransform(), 1, 0.1f);
  });
  Frames(2);
  EXPECT_NEAR(target.Position().x, 1, 1e-4f);
  EXPECT_TRUE(second.IsAlive());
  Frames(1);
  EXPECT_NEAR(target.Position().x, 0.5f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(target.Position().x, 0, 1e-4f);
  Frames(1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenControlTest, CallbacksMayKillAndCompleteTweensIncludingTheirOwn) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  Transform& c = NewTransform("c");
  int bCompletions = 0, selfCompletions = 0, killerCompletions = 0;
  // Created first and therefore stepped first: b gets to 1 in the first frame, then the killer's
  // update ends this tween.
  Tween later = tweens.MoveX(b, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++bCompletions; });
  // Created before `later`'s step in the same frame: kills it before it moves.
  Tween killer = tweens.MoveX(a, 1, 1).OnUpdate([&] { tweens.Kill(b); }).OnComplete([&] { ++killerCompletions; });
  // A tween completing itself from its own update: it ends after that step, at its end value.
  Tween self;
  // The callback captures the variable declared before it, because the handle doesn't exist until
  // this statement has finished. The first update comes a frame later, when the handle is set.
  self = tweens.MoveX(c, 4, 1).OnUpdate([&] { self.Complete(); }).OnComplete([&] { ++selfCompletions; });
  Frames(1);
  EXPECT_NEAR(b.Position().x, 1, 1e-4f) << "it moved once, before the killer's step";
  EXPECT_FALSE(later.IsAlive());
  EXPECT_EQ(c.Position().x, 4);
  EXPECT_EQ(selfCompletions, 1);
  EXPECT_FALSE(self.IsAlive());

  // Killing every tween of a target from the completion of one of them.
  killer.OnUpdate(nullptr).OnComplete([&] {
    // The kill also matches the tween whose completion is running. It must not complete again, so
    // the count stays at 1.
    ++killerCompletions;
    tweens.Kill(a);
  });
  // A second tween on the same target, long enough to be still running when the kill looks for it.
  tweens.MoveY(a, 1, 5);
  killer.Complete();
  EXPECT_EQ(killerCompletions, 1);
  EXPECT_FALSE(tweens.IsTweening(a));
  Frames(2);
  EXPECT_EQ(bCompletions, 0);
}

// All three callbacks and items after 0.1 s depend on the kill taking effect at once: the next
// callback is due at the very same time and still must not run, nor may the move in y start.
TEST_F(TweenControlTest, KillingASequenceFromItsOwnCallbackStopsIt) {
  Transform& target = NewTransform();
  Sequence sequence = tweens.NewSequence();
  bool after = false;
  sequence.Append(tweens.MoveX(target, 1, 0.1f))
      .AppendCallback([&] { sequence.Kill(); })
      .AppendCallback([&] { after = true; })
      .Append(tweens.MoveY(target, 1, 0.1f));
  Frames(3);
  EXPECT_FALSE(after);
  EXPECT_EQ(target.Position().y, 0);
  EXPECT_FALSE(sequence.IsAlive());
}

// Time spent paused doesn't count. After 0.2 s of play, five paused frames and 0.3 s more, the
// tween stands at 0.5 of its way, which is 5.
TEST_F(TweenControlTest, PauseHoldsTheTweenUntilPlay) {
  Transform& target = NewTransform();
  Tween tween = tweens.MoveX(target, 10, 1).SetEase(Ease::Linear);
  Frames(2);
  tween.Pause();
  EXPECT_TRUE(tween.IsAlive());
  EXPECT_FALSE(tween.IsPlaying());
  Frames(5);
  EXPECT_NEAR(target.Position().x, 2, 1e-4f);
  tween.Play();
  Frames(3);
  EXPECT_NEAR(target.Position().x, 5, 1e-4f);
  EXPECT_TRUE(tween.IsPlaying());
}

// The tween's own callback runs before those waiting on the operation. Asking again returns the
// same operation, so several callers can wait on one object.
TEST_F(TweenControlTest, CompletionCanBeAwaited) {
  Transform& target = NewTransform();
  std::vector<std::string> order;
  Tween tween = tweens.MoveX(target, 1, 0.3f).OnComplete([&] { order.push_back("callback"); });
  AsyncOperationPtr completion = tween.Completion();
  completion->OnCompleted([&] { order.push_back("awaited"); });
  EXPECT_EQ(tween.Completion(), completion);
  Frames(2);
  EXPECT_FALSE(completion->IsDone());
  Frames(1);
  EXPECT_TRUE(completion->IsDone());
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "awaited"}));

  // The operation finishes for a killed tween as well, and an empty handle gives one that is
  // already done, so nobody waits forever.
  AsyncOperationPtr killed = tweens.MoveX(target, 0, 1).Completion();
  tweens.Kill(target);
  EXPECT_TRUE(killed->IsDone());
  EXPECT_TRUE(Tween().Completion()->IsDone());
}

// The tween step lies between Update and LateUpdate in a frame, and that decides which of the two
// moves gets its first 0.1 s right away.
TEST_F(TweenControlTest, TweensCreatedInLateUpdateFirstMoveNextFrame) {
  struct Starter : Component {
    Vec3 seen{};
    void Update() override {
      // The counter is tested before it grows, so the tween is created in the first call and not
      // again.
      if (!updated++) GetEngine().System<TweenManager>().MoveX(GetTransform(), 10, 1).SetEase(Ease::Linear);
    }
    void LateUpdate() override {
      if (!late++) GetEngine().System<TweenManager>().MoveY(GetTransform(), 10, 1).SetEase(Ease::Linear);
    }
    int updated = 0, late = 0;
  };
  GameObject& object = NewObject();
  object.AddComponent<Starter>();
  Frames(1);
  EXPECT_NEAR(object.GetTransform().Position().x, 1, 1e-4f) << "created in Update: moves in the same frame";
  EXPECT_EQ(object.GetTransform().Position().y, 0) << "created in LateUpdate: waits for the next frame";
  Frames(1);
  EXPECT_NEAR(object.GetTransform().Position().y, 1, 1e-4f);
}

// The handle outlives the engine and the manager that made its tween. It must notice this without
// touching them, and its calls then do nothing or report an operation already done.
TEST_F(TweenControlTest, TweensOutliveNothing) {
  Tween handle;
  {
    Engine other;
    Transform& target = other.CreateObject("target")->GetTransform();
    handle = other.System<TweenManager>().MoveX(target, 1, 1);
    EXPECT_TRUE(handle.IsAlive());
  }
  EXPECT_FALSE(handle.IsAlive());
  handle.Kill(true);
  EXPECT_TRUE(handle.Completion()->IsDone());
}

}  // namespace
}  // namespace qe
