// The Sea, Space and Wild West size outros: when each slot plays its part, whether the shelf slides
// away, when the fanfare sounds (once), and when the controller hears that the outro is over.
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
#include "games/sort/sizes/game_sort_size_wild_west_slot.h"
#include "games/sort/sizes/game_sort_sizes_sea_outro.h"
#include "games/sort/sizes/game_sort_sizes_space_outro.h"
#include "games/sort/sizes/game_sort_sizes_wild_west_outro.h"

namespace QuilloryApp::GameSortSizes::testing {
namespace {

using QuilloryApp::testing::FrameworkTest;
using QuilloryApp::testing::OutroRecorder;
using QuilloryApp::testing::TimedSlot;

// Checks the Sea, Space and Wild West size outros by the same pattern: fill the slot list, run a
// frame, call Play, then compare the shelf, the fanfare, the slots' turns and the final report
// with one table row. SizeOutroTest holds the controller and the fanfare count, and
// EverySizeOutroTest adds the outro named by the row. The Wild West boats get a test of their own,
// as real slots can start the fanfare too. Times in a row are seconds after Play.
struct OutroCase {
  const char* name;
  std::function<SlotSweepOutro&(qe::GameObject&)> add;
  double step;           // between slots; 0 when they all play at once
  bool hidesShelf;       // the right shelf slides away as the outro starts
  double fanfareAt;      // seconds after the start
  double finishSeconds;  // when the controller hears of the end
};

// The row takes a bare object rather than the fixture, so the outro can be made while the
// fixture's members are still being initialized.
template <class O>
OutroCase Case(const char* name, double step, bool hidesShelf, double fanfareAt, double finishSeconds) {
  return {name,      [](qe::GameObject& object) -> SlotSweepOutro& { return *object.AddComponent<O>(); },
          step,      hidesShelf,
          fanfareAt, finishSeconds};
}

// Kept apart from the parameter so that a TEST_F can build its own outro, as the boats' test does.
class SizeOutroTest : public FrameworkTest {
 protected:
  SizeOutroTest() {
    controller.fanFarsShort = AddClip("fanfare", 2);
    controller.SetEnabled(false);
    qe::GameObject* shelf = engine.CreateObject("Shelf");
    shelf->AddComponent<Shelf::CommonRightShelf>();
    controller.shelf = shelf;
  }
  // The fanfares sounding now.
  int Fanfares() const {
    // Throws std::bad_cast on any other backend, so a count of 0 really means silence.
    const auto& silent = dynamic_cast<const qe::SilentAudioBackend&>(sounds.Backend());
    int n = 0;
    for (const qe::SilentVoice& voice : silent.Voices()) n += voice.clip->Name() == "fanfare";
    return n;
  }

  OutroRecorder& controller = *engine.CreateObject("Controller")->AddComponent<OutroRecorder>();
};

class EverySizeOutroTest : public SizeOutroTest, public ::testing::WithParamInterface<OutroCase> {
 protected:
  // By the time this body runs, the base has built the controller and the member below has built
  // the outro, so the two can be joined.
  EverySizeOutroTest() { outro.gameController = &controller; }
  TimedSlot& AddTimedSlot(const std::string& name) {
    auto* slot = engine.CreateObject(name)->AddComponent<TimedSlot>();
    outro.slots.emplace_back(&slot->GetGameObject());
    return *slot;
  }

  // gtest sets the parameter before it constructs the fixture, so GetParam() is already valid in a
  // member initializer.
  SlotSweepOutro& outro = GetParam().add(*engine.CreateObject("Outro"));
};

TEST_P(EverySizeOutroTest, TheSlotsPlayAtTheirPaceTheFanfareSoundsAndTheControllerHearsAtTheEnd) {
  std::vector<TimedSlot*> slots{&AddTimedSlot("Big"), &AddTimedSlot("Small")};
  engine.RunFrame();
  // Opened after the first frame, so that only what Play logs decides whether the shelf was
  // hidden.
  qe::LogCapture log;
  const double start = Now();
  outro.Play();
  EXPECT_EQ(log.Contains("shelf HideShelf"), GetParam().hidesShelf);
  RunUntil(start, GetParam().fanfareAt - 0.02);
  EXPECT_EQ(Fanfares(), 0);
  RunUntil(start, GetParam().fanfareAt + 0.02);
  EXPECT_EQ(Fanfares(), 1);
  RunUntil(start, GetParam().finishSeconds - 0.02);
  EXPECT_TRUE(controller.outroFinished.empty());
  RunUntil(start, GetParam().finishSeconds + 0.02);
  ASSERT_EQ(controller.outroFinished.size(), 1u);
  // Sea's step of 0 makes both slots due at the start itself, whatever k is; Wild West's 0.4 gives
  // 0.4 and 0.8.
  for (std::size_t k = 0; k < slots.size(); ++k) {
    ASSERT_EQ(slots[k]->outros.size(), 1u) << k;
    EXPECT_NEAR(slots[k]->outros[0] - start, GetParam().step * static_cast<double>(k + 1), 0.015) << k;
  }
}

// Wild West's fanfare falls at 0.4 s, just when its first slot would play. With an empty list it
// must still come at that time, so it cannot depend on a slot.
TEST_P(EverySizeOutroTest, WithoutSlotsTheFanfareStillSoundsAndTheOutroStillEnds) {
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  RunUntil(start, GetParam().fanfareAt + 0.02);
  EXPECT_EQ(Fanfares(), 1);
  RunUntil(start, GetParam().finishSeconds + 0.02);
  EXPECT_EQ(controller.outroFinished.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Biomes, EverySizeOutroTest,
                         ::testing::Values(Case<GameSortSizesSeaOutro>("Sea", 0, true, 0.2, 1.5),
                                           Case<GameSortSizesSpaceOutro>("Space", 0.5, true, 0.2, 3),
                                           Case<GameSortSizesWildWestOutro>("WildWest", 0.4, false, 0.4, 3)),
                         [](const auto& info) { return std::string(info.param.name); });

// Each boat sets off with the fanfare; three boats still make one fanfare.
TEST_F(SizeOutroTest, TheWildWestBoatsSoundTheFanfareOnceForAll) {
  auto& outro = *engine.CreateObject("Outro")->AddComponent<GameSortSizesWildWestOutro>();
  outro.gameController = &controller;
  for (const char* name : {"Big", "Small", "Tiny"}) {
    auto* boat = engine.CreateObject(name)->AddComponent<GameSortSizeWildWestSlot>();
    boat->gameController = &controller;
    outro.slots.emplace_back(&boat->GetGameObject());
  }
  // The boats are in the list and wired to the controller before this frame, in which they start.
  engine.RunFrame();
  const double start = Now();
  outro.Play();
  // Counts in every frame and keeps the highest number, as a second fanfare might overlap the
  // first only briefly. At a step of 0.4 the three boats have their turns at 0.4, 0.8 and 1.2, all
  // inside the 1.8 s watched. A peak of 0 fails as well, so silence does not pass.
  int most = 0;
  while (Now() < start + 1.8) {
    engine.RunFrame();
    most = std::max(most, Fanfares());
  }
  EXPECT_EQ(most, 1);
}

}  // namespace
}  // namespace QuilloryApp::GameSortSizes::testing
