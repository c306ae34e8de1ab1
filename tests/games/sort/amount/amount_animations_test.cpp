// The scene animations of the Jungle, Sea, Space and WildWest amount games: what each moves, plays and
// sounds, and when it reports back to the controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/sort/amount/game_sort_amount_jungle_outro.h"
#include "games/sort/amount/game_sort_amount_sea_round_outro.h"
#include "games/sort/amount/game_sort_amount_sea_slot.h"
#include "games/sort/amount/game_sort_amount_sea_start_settings.h"
#include "games/sort/amount/game_sort_amount_space_outro.h"
#include "games/sort/amount/game_sort_amount_space_slot.h"
#include "games/sort/amount/game_sort_amount_wild_west_intro.h"
#include "games/sort/amount/game_sort_amount_wild_west_outro.h"
#include "games/sort/amount/game_sort_amoutn_sea_round_intro.h"
#include "games/sort/slot_fixture.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::GameSortAmount::testing {
namespace {

using QuilloryApp::testing::SlotTest;

// Records when each of the four animation callbacks comes.
class AnimationRecorder : public BaseGameController {
 public:
  // Each callback appends the time it came, so a list shows both when a report arrived and whether
  // it came twice. A plain flag would hide a repeated report.
  std::vector<double> intro, outro, roundIntro, roundOutro;
  void OnIntroAnimationFinished() override { intro.push_back(Now()); }
  void OnOutroAnimationFinished() override { outro.push_back(Now()); }
  void OnRoundIntroAnimationFinished() override { roundIntro.push_back(Now()); }
  void OnRoundOutroAnimationFinished() override { roundOutro.push_back(Now()); }

 private:
  double Now() const { return GetEngine().Time().time; }
};

// Common ground for the scene animations. A test builds its animation through `Animation`, lets a
// frame run, notes the time, calls `Play` and then steps the clock, reading the recorder's lists
// to see when the animation reported back.
class AmountAnimationTest : public SlotTest {
 protected:
  AmountAnimationTest() {
    game.fanFarsShort = AddClip("fanfare", 1);
    // The animations call the callbacks directly through `gameController`, so reports are still
    // recorded while the component is disabled. `game` is declared further down, but its
    // initializer has run before this body does.
    game.SetEnabled(false);
  }
  template <class A>
  A& Animation() {
    // Only the controller is wired here. The caller fills in the animation's other fields, such as
    // slots, before it runs the first frame.
    A* animation = engine.CreateObject("Animation")->AddComponent<A>();
    animation->gameController = &game;
    return *animation;
  }
  // Runs until `seconds` after `start` and answers whether `times` got its one entry just then.
  ::testing::AssertionResult ReportsAt(const std::vector<double>& times, double start, double seconds) {
    // Checks a window of 0.02 s on either side. For 4 s it runs to 3.98, where the list must be
    // empty, then to 4.02, where it must hold exactly one entry. The clock is left at the end of
    // that window, so later checks see that moment, and a caller must not have run past the
    // window's start already.
    RunUntil(start, seconds - 0.02);
    if (!times.empty()) return ::testing::AssertionFailure() << "reported early, at " << times[0] - start;
    RunUntil(start, seconds + 0.02);
    if (times.size() != 1) return ::testing::AssertionFailure() << times.size() << " reports";
    return ::testing::AssertionSuccess();
  }

  AnimationRecorder& game = *engine.CreateObject("Game")->AddComponent<AnimationRecorder>();
};

// The train with two covers and two wheels, standing off the screen on the right.
class WildWestTrainTest : public AmountAnimationTest {
 protected:
  template <class A>
  A& Train() {
    // The covers take `start_cover_` as it is at this call, so a test that wants them open has to
    // change it first. Covers and wheels are children of the train and are read by local rotation,
    // which the train's own movement leaves alone.
    A& animation = Animation<A>();
    animation.train = &train;
    animation.trainSound = AddClip("train", 2);
    animation.coverSoundOpen = AddClip("open");
    animation.coverSoundClose = AddClip("close");
    for (int k = 0; k < 2; ++k) {
      qe::GameObject* cover = engine.CreateObject("cover", &train.GetTransform());
      cover->GetTransform().SetLocalRotation(start_cover_);
      animation.covers.emplace_back(cover);
      animation.wheels.emplace_back(engine.CreateObject("wheel", &train.GetTransform()));
    }
    return animation;
  }
  float Cover(const WildWestTrain& animation, int k) const {
    return animation.covers[k]->GetTransform().LocalRotation();
  }
  float Wheel(const WildWestTrain& animation, int k) const {
    return animation.wheels[k]->GetTransform().LocalRotation();
  }

  qe::GameObject& train = *engine.CreateObject("Train");
  // -90 is closed and 0 is open: the intro turns the covers from -90 to 0, the outro from 0 to
  // -90.
  float start_cover_ = -90;
};

TEST_F(WildWestTrainTest, TheIntroBringsTheTrainToTheMiddleThenOpensTheCoversInTurnAndReportsAfterFourSeconds) {
  train.GetTransform().SetPosition({18, 0, 0});
  auto& intro = Train<GameSortAmountWildWestIntro>();
  engine.RunFrame();
  const double start = Now();
  intro.Play();
  EXPECT_TRUE(Sounding("train"));
  // This leaves the clock at 4.02 s, so the two checks below also show that the report comes with
  // the train in the middle and the first cover still shut.
  EXPECT_TRUE(ReportsAt(game.intro, start, 4));
  EXPECT_NEAR(train.GetTransform().Position().x, 0, 1e-3);
  EXPECT_FLOAT_EQ(Cover(intro, 0), -90);  // they open only once the train stands
  RunUntil(start, 4.32);
  EXPECT_TRUE(Sounding("open"));
  RunUntil(start, 4.48);
  EXPECT_FLOAT_EQ(Cover(intro, 1), -90);  // the second waits 0.2 s longer
  RunUntil(start, 4.62);
  EXPECT_NEAR(Cover(intro, 0), 0, 0.05);
  RunUntil(start, 4.82);
  EXPECT_NEAR(Cover(intro, 1), 0, 0.05);
}

TEST_F(WildWestTrainTest, TheWheelsRollWithTheTrainEveryFrameAndStandAtZeroWhereItStops) {
  train.GetTransform().SetPosition({18, 0, 0});
  auto& intro = Train<GameSortAmountWildWestIntro>();
  engine.RunFrame();
  // The angle follows from the train's position alone, -60 for each unit of x, and is not added up
  // from movement. At x = 18 that gives -1080 after one frame, although the wheel was created
  // unturned and the train has not moved.
  EXPECT_FLOAT_EQ(Wheel(intro, 0), -60 * 18);  // before it moves
  const double start = Now();
  intro.Play();
  for (double t : {0.5, 1.7, 3.1}) {
    RunUntil(start, t);
    const float x = train.GetTransform().Position().x;
    // The train must still be on its way at each of these times; at x = 0 the expected angle would
    // be 0 and would prove little about rolling.
    EXPECT_GT(x, 0);
    EXPECT_FLOAT_EQ(Wheel(intro, 0), -60 * x) << "at " << t << " s";
    EXPECT_FLOAT_EQ(Wheel(intro, 1), -60 * x);
  }
  RunUntil(start, 5);
  EXPECT_NEAR(Wheel(intro, 0), 0, 0.05);
  Frames(10);  // standing still, they keep to the train
  EXPECT_NEAR(Wheel(intro, 0), 0, 0.05);
}

TEST_F(WildWestTrainTest, TheOutroClosesTheCoversSoundsTheFanfareAndTakesTheTrainOffToTheLeft) {
  // Must come before `Train`, which copies the value into the covers.
  start_cover_ = 0;
  auto& outro = Train<GameSortAmountWildWestOutro>();
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  engine.RunFrame();
  EXPECT_TRUE(Sounding("train"));
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(start, 0.48);
  EXPECT_FLOAT_EQ(train.GetTransform().Position().x, 0);  // it sets off after half a second
  RunUntil(start, 0.62);
  EXPECT_NEAR(Cover(outro, 0), -90, 0.05);
  EXPECT_TRUE(ReportsAt(game.outro, start, 4));
  EXPECT_NEAR(Cover(outro, 1), -90, 0.05);
  // The report has already come at 4 s; the train's final place is checked only here, half a
  // second later.
  RunUntil(start, 4.52);
  EXPECT_NEAR(train.GetTransform().Position().x, -20, 1e-3);
  // Left of the middle the angle turns positive: -60 times -20 is 1200.
  EXPECT_FLOAT_EQ(Wheel(outro, 0), -60 * -20);
}

TEST_F(AmountAnimationTest, TheJungleOutroSetsEveryCreatureDancingSlowlyAndReportsAfterTwoSeconds) {
  auto& outro = Animation<GameSortAmountOutroAnimationJungle>();
  qe::SkeletonAnimation& creature = Skeleton();
  outro.slots = {&creature.GetGameObject(), nullptr};  // a missing entry is passed over
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  // Checked with no frame in between, so `Play` itself has to start the animation on track 1.
  EXPECT_EQ(Playing(creature, 1), "out");
  EXPECT_TRUE(creature.State().GetCurrent(1)->loop);
  EXPECT_FLOAT_EQ(creature.State().timeScale, 0.6f);
  RunUntil(start, 0.08);
  EXPECT_FALSE(Sounding("fanfare"));
  RunUntil(start, 0.12);
  EXPECT_TRUE(Sounding("fanfare"));
  EXPECT_TRUE(ReportsAt(game.outro, start, 2));
}

TEST_F(AmountAnimationTest, TheSpaceOutroLaunchesTheRocketsInTurnAndReportsAfterTwoAndAHalfSeconds) {
  auto& outro = Animation<GameSortAmountSpaceOutro>();
  std::vector<GameSortAmountSpaceSlot*> rockets;
  for (int k = 0; k < 2; ++k) {
    qe::GameObject* pad = engine.CreateObject("Pad", nullptr);
    pad->GetTransform().SetPosition({2.0f * static_cast<float>(k), -2, 0});
    auto* rocket = pad->AddComponent<GameSortAmountSpaceSlot>();
    rocket->rocketSound = AddClip("roar-" + std::to_string(k));
    qe::GameObject* body = engine.CreateObject("Rocket", &pad->GetTransform());
    // Starts below full size so that the check for a scale of 1 later on can pass only if the
    // outro has made the rocket grow.
    body->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    rocket->skeleton = body->AddComponent<qe::SkeletonAnimation>();
    rockets.push_back(rocket);
    // The outro is given the pads, not the bodies. The pad is what rises, while the body beneath
    // it is what grows.
    outro.slots.emplace_back(pad);
  }
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  engine.RunFrame();
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(start, 0.32);
  EXPECT_TRUE(Sounding("roar-0"));
  EXPECT_FALSE(Sounding("roar-1"));
  RunUntil(start, 0.62);
  EXPECT_TRUE(Sounding("roar-1"));
  EXPECT_NEAR(rockets[0]->skeleton->GetTransform().LocalScale().x, 1, 1e-3);
  const float rise = StageUtils::ScreenUtils::ScreenHeight(1.3f);
  RunUntil(start, 2.12);
  EXPECT_NEAR(rockets[0]->GetTransform().Position().y, -2 + rise, 1e-3);
  // At the moment the first rocket has finished its climb the second is still over half a unit
  // short, which shows that they do not rise together.
  EXPECT_LT(rockets[1]->GetTransform().Position().y, -2 + rise - 0.5f);
  EXPECT_TRUE(ReportsAt(game.outro, start, 2.5));
}

// Three boats, each the holder of its Sea slot, in their visible places.
class SeaBoatsTest : public AmountAnimationTest {
 protected:
  SeaBoatsTest() {
    for (int k = 0; k < 3; ++k) {
      qe::GameObject* boat = engine.CreateObject("Boat");
      boat->GetTransform().SetPosition({3.0f * static_cast<float>(k) - 3, -1, 0});
      qe::GameObject* slotObject = engine.CreateObject("BoatSlot", &boat->GetTransform());
      slotObject->SetTag("amount-" + std::to_string(k + 1));
      slotObject->SetActive(false);  // as a scene is built: the fields are set before the slot wakes
      auto* sea = slotObject->AddComponent<GameSortAmoutnSeaSlot>();
      sea->holder = boat;
      slotObject->SetActive(true);
      boats.push_back(sea);
      slots.emplace_back(slotObject);
    }
  }
  // Reads the holder, the boat itself, since that is the object the animations move.
  float Y(int k) const { return boats[k]->holder->GetTransform().Position().y; }

  // Filled in the same order as `slots`, so one index means the same boat in both.
  std::vector<GameSortAmoutnSeaSlot*> boats;
  std::vector<qe::Weak<qe::GameObject>> slots;
};

TEST_F(SeaBoatsTest, TheStartSettingsPutEveryBoatAboveTheScreen) {
  engine.CreateObject("Settings")->AddComponent<GameSortAmountSeaStartSettings>()->slots = slots;
  // The settings were given their slots only after the component was added, and the boats are
  // moved up by the time this frame ends.
  engine.RunFrame();
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Y(k), boats[k]->hiddenPosition.y) << k;
}

TEST_F(SeaBoatsTest, TheRoundIntroDropsTheBoatsInTurnAndReportsAfterPointEightSeconds) {
  auto& intro = Animation<GameSortAmoutnSeaRoundIntro>();
  intro.slots = slots;
  // The boats are created in their visible places, so without these settings the intro would have
  // no hidden height to drop them from.
  engine.CreateObject("Settings")->AddComponent<GameSortAmountSeaStartSettings>()->slots = slots;
  engine.RunFrame();
  const double start = Now();
  intro.Play();
  RunUntil(start, 0.58);
  EXPECT_LT(Y(0), boats[0]->hiddenPosition.y);  // the first is on its way
  EXPECT_FLOAT_EQ(Y(1), boats[1]->hiddenPosition.y);
  // The report does not wait for the whole row: the second boat had not yet moved at 0.58 s, and
  // all three are checked in place only at 1.92 s.
  EXPECT_TRUE(ReportsAt(game.roundIntro, start, 0.8));
  RunUntil(start, 1.92);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(Y(k), boats[k]->visiblePosition.y, 1e-3) << k;
}

TEST_F(SeaBoatsTest, TheRoundOutroLiftsTheBoatsInTurnAndReportsAfterTwoAndAHalfSeconds) {
  auto& outro = Animation<GameSortAmountSeaRoundOutro>();
  outro.slots = slots;
  // An ordinary round, in which the boats leave; the fifth is the case where they stay.
  game.currentRound = 2;
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  RunUntil(start, 1.32);
  EXPECT_NEAR(Y(0), boats[0]->hiddenPosition.y, 1e-3);
  // The third boat is still more than one unit below its hidden height when the first has arrived.
  EXPECT_LT(Y(2), boats[2]->hiddenPosition.y - 1);
  EXPECT_TRUE(ReportsAt(game.roundOutro, start, 2.5));
  EXPECT_NEAR(Y(2), boats[2]->hiddenPosition.y, 1e-3);
}

TEST_F(SeaBoatsTest, AfterTheFifthRoundTheBoatsStayAndTheRoundOutroReportsAfterATenth) {
  auto& outro = Animation<GameSortAmountSeaRoundOutro>();
  outro.slots = slots;
  game.currentRound = 5;
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  EXPECT_TRUE(ReportsAt(game.roundOutro, start, 0.1));
  // Runs well past 1.32 s, by which time the first boat is gone in an ordinary round, so a lift
  // that began after the early report would show here.
  RunUntil(start, 2);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(Y(k), boats[k]->visiblePosition.y, 1e-3) << k;
}

}  // namespace
}  // namespace QuilloryApp::GameSortAmount::testing
