// The colour game's outros: when each slot plays its part, the fanfare, the outro sound, and the
// report back to the controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/base_game_controller.h"
#include "framework/framework_fixture.h"
#include "framework/outro_slot.h"
#include "games/sort/colors/game_sort_colors_outros.h"
#include "games/sort/outro_recorders.h"

namespace QuilloryApp::GameSortColors::testing {
namespace {

using QuilloryApp::testing::FrameworkTest;
using QuilloryApp::testing::OutroRecorder;
using QuilloryApp::testing::TimedSlot;

struct OutroCase {
  const char* name;
  // Handed the sound in every case, though Plain ignores it, so that the fixture can call both
  // kinds alike.
  std::function<SlotSweepOutro&(qe::GameObject&, const qe::AudioClipRef&)> add;
  double step;     // between slots; 0 when they all play at once
  bool withSound;  // the outro has an outroSound of its own
};

template <class O>
OutroCase Plain(const char* name, double step) {
  return {name,
          [](qe::GameObject& object, const qe::AudioClipRef&) -> SlotSweepOutro& { return *object.AddComponent<O>(); },
          step, false};
}
// Needs the concrete class, because the outroSound field is set through O and not through the
// shared SlotSweepOutro base.
template <class O>
OutroCase WithSound(const char* name, double step) {
  return {name,
          [](qe::GameObject& object, const qe::AudioClipRef& sound) -> SlotSweepOutro& {
            O* outro = object.AddComponent<O>();
            outro->outroSound = sound;
            return *outro;
          },
          step, true};
}

class ColorOutroTest : public FrameworkTest, public ::testing::WithParamInterface<OutroCase> {
 protected:
  ColorOutroTest() {
    controller.fanFarsShort = AddClip("fanfare", 1);
    controller.itemsForRounds = {Round{}};
    // The component is switched off, yet the outro's direct call to OnOutroAnimationFinished still
    // reaches the recorder.
    controller.SetEnabled(false);
    outro.gameController = &controller;
  }
  // Slots play in the order in which they are added here, so the order of these calls decides the
  // expected times.
  TimedSlot& AddTimedSlot(const std::string& name) {
    auto* slot = engine.CreateObject(name)->AddComponent<TimedSlot>();
    outro.slots.emplace_back(&slot->GetGameObject());
    return *slot;
  }

  OutroRecorder& controller = *engine.CreateObject("Controller")->AddComponent<OutroRecorder>();
  // GetParam can be used in a member initializer because gtest sets the parameter before it builds
  // the fixture.
  SlotSweepOutro& outro = GetParam().add(*engine.CreateObject("Outro"), AddClip("outro-sound"));
};

// The fanfare at 0.2 s and the end at 1.8 s are the same for each biome and don't depend on the
// step.
TEST_P(ColorOutroTest, TheSlotsPlayInTurnTheFanfareSoundsAndTheControllerHearsAfterOnePointEightSeconds) {
  std::vector<TimedSlot*> slots{&AddTimedSlot("A"), &AddTimedSlot("B"), &AddTimedSlot("C")};
  const double start = Now();
  outro.Play();
  EXPECT_EQ(Sounding("outro-sound"), GetParam().withSound);
  RunUntil(start, 0.18);
  EXPECT_FALSE(Sounding("fanfare"));
  RunUntil(start, 0.22);
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(start, 1.78);
  EXPECT_TRUE(controller.outroFinished.empty());
  RunUntil(start, 1.82);
  ASSERT_EQ(controller.outroFinished.size(), 1u);
  for (std::size_t k = 0; k < slots.size(); ++k) {
    ASSERT_EQ(slots[k]->outros.size(), 1u) << k;
    // The first slot waits one step too: with 0.3 the three play at 0.3, 0.6 and 0.9 s, with 0 all
    // at the start. The tolerance leaves room for one frame of 0.01 s.
    EXPECT_NEAR(slots[k]->outros[0] - start, GetParam().step * static_cast<double>(k + 1), 0.015) << k;
  }
}

// An empty slot list must not hold up the round, so neither the fanfare nor the report may hang on
// a slot having played.
TEST_P(ColorOutroTest, WithoutSlotsTheFanfareStillSoundsAndTheOutroStillEnds) {
  const double start = Now();
  outro.Play();
  RunUntil(start, 0.22);
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(start, 1.82);
  EXPECT_EQ(controller.outroFinished.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Biomes, ColorOutroTest,
                         ::testing::Values(Plain<GameSortColorsAsiaOutro>("Asia", 0.3),
                                           Plain<GameSortColorsCityOutro>("City", 0.3),
                                           WithSound<GameSortColorsDesertOutro>("Desert", 0.3),
                                           Plain<GameSortColorsJungleOutro>("Jungle", 0),
                                           WithSound<GameSortColorsSeaOutro>("Sea", 0.3),
                                           WithSound<GameSortColorsSpaceOutro>("Space", 0)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QuilloryApp::GameSortColors::testing
