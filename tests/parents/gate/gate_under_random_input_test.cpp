// The gate under seeded random input (taps on its keys and anywhere, back presses, openings while
// hidden): whatever interleaves with its animations, every opening ends in at most one outcome,
// and once the input stops the gate settles either open and taking touches or hidden and letting
// every touch through.
#include <gtest/gtest.h>

#include <random>

#include "gate_fixture.h"
#include "shell/back/escape_button_click_handler.h"

namespace ParentalGateMathUtils::testing {
namespace {

using Zarvino::stage_utils::BackButton::EscapeButtonClickHandler;

class GateUnderRandomInput : public GateFixture, public ::testing::WithParamInterface<int> {};

TEST_P(GateUnderRandomInput, EveryOpeningEndsOnceAndTheGateSettles) {
  engine.CreateObject(EscapeButtonClickHandler::kObjectName)->AddComponent<EscapeButtonClickHandler>();
  ParentalGateMath& gate = CreateGate();
  std::mt19937 random(static_cast<std::mt19937::result_type>(GetParam()));
  int openings = 0, outcomes = 0;
  const qe::ScreenInfo screen = engine.Screen();
  auto& input = engine.System<qe::InputSystem>();
  for (int step = 0; step < 600; ++step) {
    auto tap = [&](qe::Vec2 at) {
      input.InjectPointerDown(at);
      input.InjectPointerUp(at);
    };
    auto tapKey = [&](int digit) { tap(qe::LayoutElement(Key(gate, digit))->PivotScreenPoint()); };
    switch (const unsigned choice = random() % 16) {
      case 0:
        if (!gate.isPopupShown) {
          ++openings;
          gate.ShowPopup([&] { ++outcomes; }, [&] { ++outcomes; }, true);
        }
        break;
      case 1:
        input.InjectBackKey();
        break;
      case 2:
        tap({static_cast<float>(random() % static_cast<unsigned>(screen.width)),
             static_cast<float>(random() % static_cast<unsigned>(screen.height))});
        break;
      case 3:
        tapKey(Math(gate).Answer() / 10);
        tapKey(Math(gate).Answer() % 10);
        break;
      default:
        tapKey(static_cast<int>(choice % 10));
    }
    Frames(static_cast<int>(random() % 20) + 1);
    ASSERT_LE(outcomes, openings);
  }
  RunUntil(Now(), 4);
  EXPECT_LE(outcomes, openings);
  EXPECT_GE(outcomes, openings - 1) << "only the last opening may still be waiting for an answer";
  if (gate.isPopupShown) {
    EXPECT_TRUE(gate.touchEnabled);
    EXPECT_EQ(gate.canvasGroup.Get()->alpha, 1);
  } else {
    EXPECT_FALSE(gate.touchEnabled);
    EXPECT_FALSE(gate.canvasGroup.Get()->blocksRaycasts);
    EXPECT_EQ(gate.canvasGroup.Get()->alpha, 0);
    EXPECT_FLOAT_EQ(Panel(gate).GetTransform().LocalRotation(), 90);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GateUnderRandomInput, ::testing::Range(1, 9));

}  // namespace
}  // namespace ParentalGateMathUtils::testing
