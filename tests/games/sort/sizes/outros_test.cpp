// The size game's outros: when each slot plays its part, the shelf, the fanfare and the report back to
// the controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "framework/base_game_controller.h"
#include "framework/framework_fixture.h"
#include "framework/outro_slot.h"
#include "framework/shelf/common_right_shelf.h"
#include "games/sort/outro_recorders.h"
#include "games/sort/sizes/game_sort_sizes_arctic_outro.h"
#include "games/sort/sizes/game_sort_sizes_asia_outro.h"
#include "games/sort/sizes/game_sort_sizes_asia_slot.h"
#include "games/sort/sizes/game_sort_sizes_city_outro.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::FrameworkTest;
using QuilloryApp::testing::OutroRecorder;
using QuilloryApp::testing::TimedSlot;

// Checks the Arctic, Asia and City size outros as a sweep over a list of slots, timed from Play.
// The fixture wires a recording controller with a fanfare and a shelf; the table test fills the
// sweep with slots that record when they were played, and the last test uses real dishes to see
// how their own fanfares combine. Slots have to be added before Play, in the order in which they
// are to take their turns.
class SizeOutroFixture : public FrameworkTest {
 public:  // the test table adds its outros through AddOutro
  SizeOutroFixture() {
    controller.fanFarsShort = AddClip("fanfare", 3);
    controller.itemsForRounds = {Round{}};
    controller.SetEnabled(false);
    controller.shelf = engine.CreateObject("Shelf");
    controller.shelf->AddComponent<Shelf::CommonRightShelf>();
  }
  // How many voices play the clip now (a long fanfare started twice plays twice).
  int Voices(const std::string& clip) const {
    int n = 0;
    // The reference cast throws std::bad_cast if the sound system runs on another backend, so a
    // wrong setup fails instead of counting 0. Each match adds 1, as a bool converts to int.
    for (const qe::SilentVoice& voice : dynamic_cast<const qe::SilentAudioBackend&>(sounds.Backend()).Voices())
      n += voice.clip->Name() == clip;
    return n;
  }
  template <class O>
  O& AddOutro() {
    O* outro = engine.CreateObject("Outro")->AddComponent<O>();
    outro->gameController = &controller;
    return *outro;
  }

  OutroRecorder& controller = *engine.CreateObject("Controller")->AddComponent<OutroRecorder>();
};

// Times are seconds after Play. Arctic's row 0.5, 0.2, true, 2 puts slot A at 0.5 and slot B at
// 1.0, the fanfare at 0.2, slides the shelf away and ends at 2.
struct OutroCase {
  const char* name;
  std::function<SlotSweepOutro&(SizeOutroFixture&)> add;
  double step;     // between slots
  double fanfare;  // when it sounds, once
  bool hidesShelf;
  double finish;  // when the controller hears of the end
};

class SizeOutroTest : public SizeOutroFixture, public ::testing::WithParamInterface<OutroCase> {
 protected:
  // The position in the list decides the turn, so the first slot added is the one expected after
  // one step.
  TimedSlot& AddTimedSlot(SlotSweepOutro& outro, const std::string& name) {
    auto* slot = engine.CreateObject(name)->AddComponent<TimedSlot>();
    outro.slots.emplace_back(&slot->GetGameObject());
    return *slot;
  }
};

template <class O>
OutroCase Case(const char* name, double step, double fanfare, bool hidesShelf, double finish) {
  return {name,       [](SizeOutroFixture& test) -> SlotSweepOutro& { return test.AddOutro<O>(); },
          step,       fanfare,
          hidesShelf, finish};
}

TEST_P(SizeOutroTest, TheSlotsPlayInTurnWithTheShelfAndFanfareAndTheControllerHearsAfterTheDelay) {
  qe::LogCapture log;
  SlotSweepOutro& outro = GetParam().add(*this);
  std::vector<TimedSlot*> slots{&AddTimedSlot(outro, "A"), &AddTimedSlot(outro, "B")};
  const double start = Now();
  outro.Play();
  // The shelf is judged by its log line directly after Play, which is why the capture opens before
  // the outro is made. For Asia the line must be absent.
  EXPECT_EQ(log.Contains("shelf HideShelf"), GetParam().hidesShelf);
  RunUntil(start, GetParam().fanfare - 0.02);
  EXPECT_FALSE(Sounding("fanfare"));
  RunUntil(start, GetParam().fanfare + 0.02);
  EXPECT_TRUE(Sounding("fanfare"));
  RunUntil(start, GetParam().finish - 0.02);
  EXPECT_TRUE(controller.outroFinished.empty());
  RunUntil(start, GetParam().finish + 0.02);
  ASSERT_EQ(controller.outroFinished.size(), 1u);
  // Guards against a second start only; that the fanfare sounds at all was checked above, so none
  // left at the finish would pass too.
  EXPECT_LE(Voices("fanfare"), 1);
  for (std::size_t k = 0; k < slots.size(); ++k) {
    ASSERT_EQ(slots[k]->outros.size(), 1u) << k;
    // The first slot waits a step as well, hence k + 1: with Asia's step of 0.3 the slots are due
    // at 0.3 and 0.6. The size check before this keeps the index valid and shows that no slot
    // played twice.
    EXPECT_NEAR(slots[k]->outros[0] - start, GetParam().step * static_cast<double>(k + 1), 0.015) << k;
  }
}

// The finish is the same as with two slots, so an empty list neither shortens the outro nor leaves
// it waiting.
TEST_P(SizeOutroTest, WithoutSlotsTheOutroStillEnds) {
  SlotSweepOutro& outro = GetParam().add(*this);
  const double start = Now();
  outro.Play();
  RunUntil(start, GetParam().finish + 0.02);
  EXPECT_EQ(controller.outroFinished.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Biomes, SizeOutroTest,
                         ::testing::Values(Case<GameSortSizesArcticOutro>("Arctic", 0.5, 0.2, true, 2),
                                           Case<GameSortSizesAsiaOutro>("Asia", 0.3, 0.8, false, 2),
                                           Case<GameSortSizesCityOutro>("City", 0.5, 0.2, true, 2.5)),
                         [](const auto& info) { return std::string(info.param.name); });

// Every dish's own outro starts the fanfare; over several dishes the game's outro sounds it once,
// with the first dish's part, and every dish still puts its lid on.
TEST_F(SizeOutroFixture, TheAsiaOutroSoundsTheFanfareOnceHoweverManyDishesThereAre) {
  auto& outro = AddOutro<GameSortSizesAsiaOutro>();
  std::vector<GameSortSizesAsiaSlot*> dishes;
  for (const char* name : {"Big", "Small", "Third"}) {
    auto* dish = engine.CreateObject(name)->AddComponent<GameSortSizesAsiaSlot>();
    dish->gameController = &controller;
    // A clip of its own name for each dish lets the last check tell which lid went on.
    dish->coverSound = AddClip(std::string("cover-") + name, 3);
    outro.slots.emplace_back(&dish->GetGameObject());
    dishes.push_back(dish);
  }
  // Gives the dishes a frame to start in before the outro calls on them.
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  RunUntil(start, 0.78);
  EXPECT_EQ(Voices("fanfare"), 0);
  RunUntil(start, 0.82);
  EXPECT_EQ(Voices("fanfare"), 1);
  // With a step of 0.3 the dishes have their turns at 0.3, 0.6 and 0.9, and the first one's
  // fanfare comes at 0.8, half a second into its part. If each dish sounded its own, the others
  // would follow at 1.1 and 1.4 and three voices would be counted here.
  RunUntil(start, 1.95);  // every dish has covered its ingredients by now
  EXPECT_EQ(Voices("fanfare"), 1);
  for (const char* name : {"Big", "Small", "Third"}) EXPECT_TRUE(Sounding(std::string("cover-") + name)) << name;
}

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
