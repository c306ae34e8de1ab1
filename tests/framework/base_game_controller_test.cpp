// The round controller on the virtual clock: start, rounds, completion, hints and the finger.
#include "framework/base_game_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/routine/start_routine.h"
#include "engine/storage/preferences.h"
#include "framework/item_tags.h"
#include "framework_fixture.h"
#include "utils/animation_duration.h"
#include "utils/screen_utils.h"

namespace QuilloryApp::testing {
namespace {

// Remembers when hints were asked for.
class HintCountingController : public BaseGameController {
 public:
  std::vector<double> hints;
  void ShowHint() override { hints.push_back(GetEngine().Time().time); }
};

class ControllerTest : public FrameworkTest {
 protected:
  template <class T = BaseGameController>
  T& NewController() {
    T* controller = engine.CreateObject("Controller")->AddComponent<T>();
    controller->fanFarsShort = AddClip("fanfare", 1);
    controller->endPopUpPrefab = EmptyPrefab("Popup");
    controller->endBalloonsPrefab = EmptyPrefab("BalloonsLayer");
    return *controller;
  }
  RecordingShelf& NewShelf(BaseGameController& controller) {
    qe::GameObject* object = engine.CreateObject("Shelf");
    controller.shelf = object;
    return *object->AddComponent<RecordingShelf>();
  }
  Round RoundOf(std::initializer_list<const char*> names) {
    Round round;
    for (const char* name : names) round.items.emplace_back(engine.CreateObject(name));
    return round;
  }
};

TEST_F(ControllerTest, WithoutRoundsOrAnimationsTheFanfareSoundsAt07AndThePopupShowsAt21) {
  NewController();
  engine.RunFrame();  // the controller starts in this frame
  const double start = Now();
  const double fanfare = TimeWhen([&] { return Sounding("fanfare"); });
  EXPECT_NEAR(fanfare - start, 0.7, 3 * kStep);
  EXPECT_EQ(CountNamed("Popup"), 0);
  const double popup = TimeWhen([&] { return CountNamed("Popup") > 0; });
  EXPECT_NEAR(popup - start, 2.1, 3 * kStep);
  EXPECT_EQ(CountNamed("BalloonsLayer"), 1);
  EXPECT_EQ(engine.System<qe::Preferences>().GetInt("RateUsDialogue_Score"), 1);
}

TEST_F(ControllerTest, CompleteGameTwiceShowsOnePopup) {
  auto& controller = NewController();
  controller.ShulleRounds = false;
  controller.itemsForRounds.push_back(RoundOf({"a"}));  // keeps the controller from completing itself
  engine.RunFrame();
  qe::StartRoutine(controller, controller.CompleteGame(0.1f));
  qe::StartRoutine(controller, controller.CompleteGame(0.2f));
  RunUntil(Now(), 3);
  EXPECT_EQ(CountNamed("Popup"), 1);
  EXPECT_EQ(CountNamed("BalloonsLayer"), 1);
  EXPECT_EQ(engine.System<qe::Preferences>().GetInt("RateUsDialogue_Score"), 1);
}

TEST_F(ControllerTest, RoundsComeInEditorOrderWhenNotShuffledAndTheirItemsAreFree) {
  auto& controller = NewController();
  controller.ShulleRounds = false;
  RecordingShelf& shelf = NewShelf(controller);
  controller.itemsForRounds = {RoundOf({"a1", "a2", "a3"}), RoundOf({"b1", "b2"})};
  engine.RunFrame();
  const double start = Now();
  const double firstRound = TimeWhen([&] { return !shelf.allItems.empty(); });
  EXPECT_NEAR(firstRound - start, 0.5, 2 * kStep);
  ASSERT_EQ(shelf.allItems.size(), 3u);
  for (const auto& item : shelf.allItems) {
    EXPECT_EQ(item.Get()->Name()[0], 'a');
    EXPECT_EQ(item.Get()->Tag(), ItemTags::kFree);
  }
  ASSERT_EQ(shelf.aligns.size(), 1u);  // without a round intro the items slide in
  EXPECT_TRUE(shelf.aligns[0].withAnimation && !shelf.aligns[0].isItemReturn && !shelf.aligns[0].atOnce);
  EXPECT_EQ(controller.currentRound, 1);

  controller.FinishRound();
  TimeWhen([&] { return shelf.allItems.size() == 2; });
  EXPECT_EQ(shelf.allItems[0].Get()->Name()[0], 'b');
  EXPECT_EQ(controller.currentRound, 2);
}

TEST_F(ControllerTest, HintsComeAfterEightIdleSecondsAndEachRoundRestartsTheWait) {
  auto& controller = NewController<HintCountingController>();
  controller.ShulleRounds = false;
  NewShelf(controller);
  controller.itemsForRounds = {RoundOf({"a"}), RoundOf({"b"})};
  engine.RunFrame();
  const double start = Now();
  RunUntil(start, 8.45);
  EXPECT_TRUE(controller.hints.empty());
  RunUntil(start, 8.6);
  ASSERT_EQ(controller.hints.size(), 1u);
  EXPECT_NEAR(controller.hints[0] - start, 8.5, 2 * kStep);

  RunUntil(start, 12);
  controller.FinishRound();  // the next round starts at 12.5 and waits 8 s again
  RunUntil(start, 20.4);
  EXPECT_EQ(controller.hints.size(), 1u);
  RunUntil(start, 20.6);
  ASSERT_EQ(controller.hints.size(), 2u);
  EXPECT_NEAR(controller.hints[1] - start, 20.5, 3 * kStep);
  RunUntil(start, 28.6);
  EXPECT_EQ(controller.hints.size(), 3u);
}

class FingerTest : public ControllerTest {
 protected:
  FingerTest() {
    controller.itemsForRounds = {RoundOf({"a"})};
    engine.RunFrame();
    RunUntil(Now(), 0.6);  // the round has started (and stopped any hint)
    finger = controller.hintSprite.Get();
  }
  float Alpha() const { return finger->GetComponent<qe::SpriteRenderer>()->color.a; }
  float Scale() const { return finger->GetTransform().LocalScale().x; }
  qe::Vec3 Position() const { return finger->GetTransform().Position(); }

  BaseGameController& controller = NewController();
  qe::GameObject* finger = nullptr;
};

TEST_F(FingerTest, TheFingerIsMadeOnTheDragLayerAndParkedOutOfView) {
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->Name(), "hint-sprite");
  const auto* renderer = finger->GetComponent<qe::SpriteRenderer>();
  EXPECT_EQ(renderer->sortingLayerName, "Drag");
  EXPECT_EQ(renderer->sortingOrder, 1000);
  EXPECT_EQ(Position(), qe::Vec3(10000, 100000, 0));
}

TEST_F(FingerTest, ADragHintPressesMovesAndReleasesInItsPhases) {
  const qe::Vec3 from{-2, 0, 0};
  const qe::Vec3 to = from + qe::Vec3(0.4f * StageUtils::ScreenUtils::ConstantValue(), 0, 0);
  ASSERT_NEAR(StageUtils::CustomTweenExtension::AnimationDuration::GetDefault(from, to), 0.5f, 1e-4f);
  const double start = Now();
  controller.HintDrag(from, to);
  RunUntil(start, 0.21);
  EXPECT_NEAR(Alpha(), 1, 1e-4);  // faded in
  EXPECT_EQ(Position(), from);
  RunUntil(start, 0.5);
  EXPECT_NEAR(Scale(), 0.85, 1e-3);  // pressed
  EXPECT_NEAR(Position().x, from.x, 0.05);
  RunUntil(start, 1.01);
  EXPECT_NEAR(Position().x, to.x, 1e-3);  // arrived
  EXPECT_NEAR(Alpha(), 1, 1e-4);
  RunUntil(start, 1.29);
  EXPECT_NEAR(Scale(), 0.85, 1e-3);
  EXPECT_NEAR(Alpha(), 1, 1e-4);
  RunUntil(start, 1.52);
  EXPECT_NEAR(Scale(), 1, 1e-3);  // released
  EXPECT_NEAR(Alpha(), 0, 1e-4);  // and gone
}

TEST_F(FingerTest, ATapCutsARunningDragHintOff) {
  const double start = Now();
  controller.HintDrag({-3, 0, 0}, {3, 2, 0});
  RunUntil(start, 0.6);
  controller.HintTap({1, -1, 0});
  RunUntil(start, 1.5);
  EXPECT_EQ(Position(), qe::Vec3(1, -1, 0));  // the move was stopped and does not come back
  RunUntil(start, 1.7);
  EXPECT_NEAR(Alpha(), 0, 1e-4);  // the tap is over: 1 s
  EXPECT_EQ(Position(), qe::Vec3(1, -1, 0));
}

TEST_F(FingerTest, StoppingTheHintFadesTheFingerOut) {
  controller.HintTap({0, 0, 0});
  RunUntil(Now(), 0.3);
  controller.StopGameHint();
  RunUntil(Now(), 0.25);
  EXPECT_NEAR(Alpha(), 0, 1e-4);
  EXPECT_FALSE(controller.touchUpCorutine.IsAlive());
}

}  // namespace
}  // namespace QuilloryApp::testing
