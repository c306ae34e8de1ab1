// The math gate on the virtual clock, through taps on its shipped template: opening, a right answer,
// a wrong answer with its shake and new sum, three strikes, the ways to refuse, touch during the
// animations, the key names and the canvas scale.
#include "parents/gate/parental_gate_math.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "gate_fixture.h"
#include "shell/back/escape_button_click_handler.h"

namespace ParentalGateMathUtils::testing {
namespace {

using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

// Drives one gate made from the template through taps and the back key, and reads the animations
// off the panel's position and turn and the scale of the sum's images.
class ParentalGateMathTest : public GateFixture {
 public:  // the refusal cases name these by member pointer
  void TapTheCloseCross() { Tap(gate.closeButton.Get()->GetGameObject()); }
  // A point near the screen's corner, away from the panel, so the tap lands on the layer around
  // it.
  void TapTheDarkLayer() { TapAt({20, 20}); }
  void PressTheBackKey() { PressBack(); }

 protected:
  ParentalGateMathTest() : gate(CreateGate()) {}

  qe::Vec2 PanelPosition() { return gate.popupTransform.Get()->anchoredPosition; }
  float PanelTurn() { return Panel(gate).GetTransform().LocalRotation(); }
  // A scale of 0 means the image is cleared, 1 is at rest, and above 1 it is swelling after a
  // right answer.
  float Scale(std::size_t problemImage) {
    return Math(gate).mathProblemImage[problemImage].Get()->GetTransform().LocalScale().x;
  }
  // The injected key takes effect when the frame runs.
  void PressBack() {
    engine.System<qe::InputSystem>().InjectBackKey();
    engine.RunFrame();
  }
  // Types a wrong answer and waits until the new sum takes touches again.
  void AnswerWrong() {
    Type(gate, kWrongAnswer);
    // After a third wrong answer the gate closes and touch doesn't come back, so the second
    // condition ends the wait there.
    TimeWhen([&] { return gate.touchEnabled || !gate.isPopupShown; }, 3);
  }

  ParentalGateMath& gate;
};

TEST_F(ParentalGateMathTest, StartsHiddenAndOpensWithTouchOnlyAfterTheSwingIn) {
  engine.RunFrame();
  EXPECT_EQ(ParentalGateMath::instance.Get(), &gate);
  EXPECT_FALSE(gate.isPopupShown);
  EXPECT_FALSE(gate.touchEnabled);
  EXPECT_EQ(gate.canvasGroup.Get()->alpha, 0);
  EXPECT_FLOAT_EQ(PanelTurn(), 90);

  const double opened = Now();
  gate.ShowPopup([] {}, [] {}, true);
  EXPECT_TRUE(gate.isPopupShown);
  EXPECT_FALSE(gate.touchEnabled);
  const double touch = TimeWhen([&] { return gate.touchEnabled; }, 2);
  // The state is seen only at frame ends, so the 0.7 s of the swing-in may be off by one step.
  EXPECT_NEAR(touch - opened, 0.7, kStep + 1e-6);
  EXPECT_FLOAT_EQ(PanelPosition().x, 0);
  EXPECT_FLOAT_EQ(PanelPosition().y, 0);
  EXPECT_FLOAT_EQ(PanelTurn(), 0);
  EXPECT_FLOAT_EQ(gate.canvasGroup.Get()->alpha, 1);
}

TEST_F(ParentalGateMathTest, ARightAnswerSwellsTheLineAndPassesWhenTheCloseEnds) {
  Open(gate);
  const int answer = Math(gate).Answer();
  Type(gate, answer);
  // The second digit's click comes before the verdict, since the same key press both enters the
  // digit and completes the answer.
  EXPECT_EQ(sounds, (std::vector<std::string>{"gate-number-click", "gate-number-click", "gate-right"}));
  EXPECT_FALSE(gate.touchEnabled);
  const double answered = Now() - kStep;  // the tap's frame animates already
  RunUntil(answered, 0.25);
  EXPECT_NEAR(Scale(0), 1.1f, 0.02f);
  RunUntil(answered, 0.9);
  EXPECT_EQ(passed, 0) << "the success comes when the close animation ends";
  EXPECT_TRUE(gate.isPopupShown);
  const double done = TimeWhen([&] { return passed > 0; }, 2);
  // The second is made up of the swell and then a close of half a second, the length the refusals
  // measure on their own.
  EXPECT_NEAR(done - answered, 1.0, 2 * kStep + 1e-6);
  EXPECT_EQ(refused, 0);
  EXPECT_FALSE(gate.isPopupShown);
  EXPECT_FLOAT_EQ(PanelTurn(), 90);
}

TEST_F(ParentalGateMathTest, AWrongAnswerShakesTheClearedLineAndShowsANewSum) {
  Open(gate);
  // Fixes the sum that replaces the first one, so the run is repeatable.
  qe::Random::Seed(3);
  const float x = PanelPosition().x;
  Type(gate, kWrongAnswer);
  EXPECT_EQ(sounds.back(), "gate-wrong");
  const double answered = Now() - kStep;
  RunUntil(answered, 0.2);
  // The shake is caught at its two ends, 10 to the left at 0.2 s and 10 to the right at 0.4 s, and
  // is back in place by 0.6 s.
  EXPECT_NEAR(PanelPosition().x, x - 10, 1e-3);
  RunUntil(answered, 0.4);
  EXPECT_NEAR(PanelPosition().x, x + 10, 1e-3);
  EXPECT_EQ(Scale(0), 0) << "the line was cleared";
  RunUntil(answered, 0.6 + 0.3 + kStep);  // the shake, then ShowTaskAgain's pause
  EXPECT_NEAR(PanelPosition().x, x, 1e-3);
  const std::size_t last = Math(gate).mathProblemImage.size() - 1;
  EXPECT_LT(Scale(0), 1) << "the first image grows back";
  EXPECT_EQ(Scale(last - 1), 0) << "the answer cells wait for their turn";
  // The images start growing 0.1 s apart after the shake and the pause. With seven images, for
  // example, `last - 1` is 5 and the moment is 0.6 + 0.3 + 0.5 = 1.4 s, plus one step.
  RunUntil(answered, 0.6 + 0.3 + 0.1 * static_cast<double>(last - 1) + kStep);
  EXPECT_EQ(Scale(last - 1), 1);
  EXPECT_EQ(Scale(last), 1) << "the last two are full size at once";
  EXPECT_FALSE(gate.touchEnabled);
  TimeWhen([&] { return gate.touchEnabled; }, 1);
  EXPECT_TRUE(gate.touchEnabled);
  // The new sum must start with an empty entry, or the digits typed next would be added to the old
  // ones.
  EXPECT_EQ(Math(gate).input, -1);
  EXPECT_EQ(passed + refused, 0) << "a wrong answer is never reported";
  // The answer is read again here because the sum has changed since the gate opened.
  Type(gate, Math(gate).Answer());
  TimeWhen([&] { return passed > 0; }, 2);
  EXPECT_EQ(passed, 1);
}

TEST_F(ParentalGateMathTest, ThreeWrongAnswersInARowCloseTheGateAsRefused) {
  // Stands before the opening so that it catches the message about the strikes.
  qe::LogCapture log;
  Open(gate);
  AnswerWrong();
  AnswerWrong();
  EXPECT_TRUE(gate.isPopupShown);
  EXPECT_EQ(refused, 0);
  AnswerWrong();
  TimeWhen([&] { return !gate.isPopupShown; }, 2);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(passed, 0);
  EXPECT_TRUE(log.Contains("3 wrong answers in a row"));

  // A new opening starts the count again.
  Open(gate);
  AnswerWrong();
  AnswerWrong();
  EXPECT_TRUE(gate.isPopupShown);
  // Still the one refusal from the first opening: two wrong answers after it don't reach the limit
  // again.
  EXPECT_EQ(refused, 1);
}

struct Refusal {
  const char* how;
  // A member pointer lets the case list name an action before any fixture exists; the test calls
  // it on its own instance.
  void (ParentalGateMathTest::*refuse)();
  std::vector<std::string> sounds;
};

// GoogleTest picks this up to name the case in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.how; }

class Refusals : public ParentalGateMathTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, RefuseOnceWhenTheCloseAnimationEnds) {
  // The back key reaches the gate through this handler, so it must exist before the gate opens.
  engine.CreateObject(EscapeButtonClickHandler::kObjectName)->AddComponent<EscapeButtonClickHandler>();
  Open(gate);
  RunUntil(Now(), 0.7);  // the back key's first 0.6 s
  // Drops what was heard earlier, so the comparison covers just the refusal. Of the three ways,
  // the close cross alone makes a sound.
  sounds.clear();
  (this->*GetParam().refuse)();
  EXPECT_EQ(sounds, GetParam().sounds);
  EXPECT_FALSE(gate.touchEnabled);
  const double refusedAt = Now();
  const double done = TimeWhen([&] { return refused > 0; }, 2);
  // `refused` rises when the close animation ends, half a second after the action, and not at the
  // tap itself.
  EXPECT_NEAR(done - refusedAt, 0.5, kStep + 1e-6);
  EXPECT_FALSE(gate.isPopupShown);
  EXPECT_FALSE(gate.canvasGroup.Get()->blocksRaycasts);

  // The hidden gate lets the back key go: no second refusal from the callbacks of the last opening.
  RunUntil(Now(), 0.7);
  PressBack();
  RunUntil(Now(), 0.7);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(passed, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusals,
                         ::testing::Values(Refusal{"close cross", &ParentalGateMathTest::TapTheCloseCross, {"click"}},
                                           Refusal{"dark layer", &ParentalGateMathTest::TapTheDarkLayer, {}},
                                           Refusal{"back key", &ParentalGateMathTest::PressTheBackKey, {}}));

TEST_F(ParentalGateMathTest, WhileTouchIsOffTheDarkLayerAndTheKeysDoNothing) {
  gate.ShowPopup([this] { ++passed; }, [this] { ++refused; }, true);
  // 0.3 s is inside the 0.7 s swing-in, so the gate is shown but doesn't take touches yet.
  RunUntil(Now(), 0.3);
  TapAt({20, 20});
  // Called directly rather than by a tap, so the gate's own check of `touchEnabled` is what has to
  // turn the digit away.
  gate.OnNumberPressed(Math(gate).Answer() / 10);
  EXPECT_EQ(Math(gate).input, -1);
  EXPECT_TRUE(sounds.empty());
  TimeWhen([&] { return gate.touchEnabled; }, 1);
  EXPECT_TRUE(gate.isPopupShown);
  EXPECT_EQ(refused, 0);
  // The same point now refuses, which shows that the earlier tap was ignored for its timing and
  // not for its place.
  TapAt({20, 20});
  TimeWhen([&] { return refused > 0; }, 1);
  EXPECT_EQ(refused, 1);
}

TEST_F(ParentalGateMathTest, TheBackKeyDuringTheCloseAfterARightAnswerKeepsTheSuccess) {
  engine.CreateObject(EscapeButtonClickHandler::kObjectName)->AddComponent<EscapeButtonClickHandler>();
  Open(gate);
  Type(gate, Math(gate).Answer());
  // The swell takes about the first half second and the close the next, so 0.7 s falls inside the
  // close, before the success is reported.
  RunUntil(Now(), 0.7);  // the swell is over, the close has begun
  PressBack();
  TimeWhen([&] { return !gate.isPopupShown; }, 2);
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(refused, 0);
}

TEST_F(ParentalGateMathTest, ASecondGateRemovesItself) {
  engine.RunFrame();
  // A weak reference can be asked after the object is gone; a plain one would dangle once the
  // second gate removes itself.
  const qe::Weak<ParentalGateMath> second(CreateGate());
  engine.RunFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(ParentalGateMath::instance.Get(), &gate);
}

TEST_F(GateFixture, KeysNotNamedAfterADigitAreReportedAndLeftUnwired) {
  qe::LogCapture log;
  qe::GameObject* object = engine.CreateObject("Gate");
  // The object stays inactive while the keys are added, so the gate wires its keys on activation
  // with the full list in place.
  object->SetActive(false);
  auto* gate = object->AddComponent<ParentalGateMath>();
  // "x" is no digit and "12" is more than one; both stay unwired. Since 0 is absent, it must be
  // reported as missing too.
  for (const char* name : {"1", "x", "12", "2"}) {
    qe::GameObject* key = engine.CreateObject(name, &object->GetTransform());
    gate->numberButtons.emplace_back(key->AddComponent<qe::Button>());
  }
  object->SetActive(true);
  EXPECT_TRUE(log.Contains("ParentalGateMath: the key 'x' is not named after a digit 0 to 9 and does nothing"));
  EXPECT_TRUE(log.Contains("ParentalGateMath: the key '12' is not named after a digit 0 to 9 and does nothing"));
  EXPECT_TRUE(log.Contains("ParentalGateMath: no key is named '0'"));
  EXPECT_FALSE(log.Contains("no key is named '1'"));
  // The indices follow the order of the names above: 1 is "x" and 0 is "1".
  EXPECT_EQ(gate->numberButtons[1].Get()->onClick.Empty(), true);
  EXPECT_EQ(gate->numberButtons[0].Get()->onClick.Empty(), false);
}

struct ScaleCase {
  int width, height;
  qe::Vec2 reference;
  float match;
};

class CanvasScale : public GateFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheShortSideWithALengthByScreenClass) {
  // The size must be set before the gate is created, as the scaler is read straight after creation
  // without running a frame.
  engine.Screen().width = GetParam().width;
  engine.Screen().height = GetParam().height;
  const qe::CanvasScaler& scaler = *CreateGate().canvasScaler.Get();
  EXPECT_EQ(scaler.referenceResolution, GetParam().reference);
  EXPECT_EQ(scaler.matchWidthOrHeight, GetParam().match);
}

// Sides in a ratio of 16:9 or longer get 940 for the short side, the 4:3 screen gets 1170. In
// landscape that length is the height with a match of 1, in portrait the width with a match of 0.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScale,
                         ::testing::Values(ScaleCase{1920, 1080, {0, 940}, 1}, ScaleCase{2340, 1080, {0, 940}, 1},
                                           ScaleCase{2048, 1536, {0, 1170}, 1}, ScaleCase{1080, 1920, {940, 0}, 0}));

}  // namespace
}  // namespace ParentalGateMathUtils::testing
