// The library's birth-year gate: the age by calendar year, its boundaries, and a year typed on the
// keypad with the interface input off during the check.
#include "parents/gate/parental_gate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "platform/iso_time.h"
#include "platform/wall_clock.h"
#include "support/frame_stepping.h"

namespace StageUtils {
namespace {

// The parse result is dereferenced unchecked, so callers have to pass a well-formed ISO time.
double At(const char* isoTime) { return quillory::platform::ParseIsoTime(isoTime)->unixSeconds; }

struct AgeCase {
  int born;
  const char* today;
  int age;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the parameter of a
// failing case with it; without it the struct would appear as raw bytes.
void PrintTo(const AgeCase& c, std::ostream* out) { *out << c.born << " on " << c.today; }

class AgeByCalendarYear : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeByCalendarYear, IsTheYearOfTodaysUtcDateMinusTheYearOfBirth) {
  EXPECT_EQ(ParentalGate::AgeIn(GetParam().born, At(GetParam().today)), GetParam().age);
}

// Counting years of 365 days from 1970 starts each year about two weeks early: on 2025-12-20 it
// already reads 2026, which would let someone born in 2008 through at 17 and turn a 99-year-old away.
INSTANTIATE_TEST_SUITE_P(Cases, AgeByCalendarYear,
                         ::testing::Values(AgeCase{2008, "2026-03-02T09:00:00Z", 18},
                                           AgeCase{2008, "2025-12-20T12:00:00Z", 17},
                                           AgeCase{1926, "2025-12-20T12:00:00Z", 99},
                                           AgeCase{2008, "2026-01-01T00:00:00Z", 18},
                                           AgeCase{2008, "2025-12-31T23:59:59Z", 17}));

TEST(AdultTest, EighteenToNinetyNine) {
  // Both limits are tried from both sides: 17 and 100 lie just outside, 18 and 99 are the
  // outermost ages let in.
  for (auto [age, adult] : {std::pair{17, false}, {18, true}, {99, true}, {100, false}})
    EXPECT_EQ(ParentalGate::IsAdult(age), adult) << age;
}

class ParentalGateTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  static constexpr double kStep = 1.0 / 60;

  // The base is constructed before the member, so engine is not yet alive here; the base's
  // constructor may keep the reference but not use it.
  ParentalGateTest() : FrameStepping(engine) {
    // With the year pinned to 2026, 2008 is the latest year of birth that passes (2026 - 2008 =
    // 18) and 2009 the first that is refused (17).
    engine.System<quillory::platform::WallClock>().Pin(At("2026-03-02T09:00:00Z"), 0);
    input = engine.CreateObject(qe::EventSystem::kObjectName)->AddComponent<qe::EventSystem>();
    qe::GameObject* canvas = engine.CreateObject("BirthYearGate");
    // The canvas stays inactive while it is put together, so that the gate comes alive only once
    // its shelf, cells and digit sprites are in place.
    canvas->SetActive(false);
    canvas->AddComponent<qe::Canvas>();
    gate = canvas->AddComponent<ParentalGate>();
    qe::GameObject* panel = engine.CreateObject("Panel", &canvas->GetTransform());
    gate->Shelf = panel->AddComponent<qe::RectTransform>();
    gate->Shelf->anchoredPosition = {0, -1080};
    // The digit's picture has to be the first child of its box, because CellImage reaches it
    // through GetChild(0). It starts disabled, which is also how an empty cell looks after a
    // close.
    for (int cell = 0; cell < ParentalGate::kDigits; ++cell) {
      qe::GameObject* box = engine.CreateObject("Cell" + std::to_string(cell), &panel->GetTransform());
      qe::GameObject* digit = engine.CreateObject("Digit", &box->GetTransform());
      digit->AddComponent<qe::RectTransform>();
      digit->AddComponent<qe::Image>()->SetEnabled(false);
      gate->listOfCells.emplace_back(box);
    }
    // The position in the list has to equal the digit, since the tests look up the picture of an 8
    // at index 8.
    for (int digit = 0; digit < 10; ++digit)
      gate->allNumbers_0_9.push_back(qe::MakeSprite("digit-" + std::to_string(digit), {1, 1.4f}));
    canvas->SetActive(true);
    engine.RunFrame();
    gate->ShowParentalGate([this] { ++passed; }, [this] { ++refused; });
    // Half a second lets the shelf travel from -1080 to 0, so each test starts with the gate fully
    // open.
    RunUntil(Now(), 0.5);
  }
  void TypeYear(const std::string& year) {
    for (char digit : year) gate->OnNumberPressed(digit - '0');
  }
  qe::Image& CellImage(int cell) {
    return *gate->listOfCells[static_cast<std::size_t>(cell)]
                ->GetTransform()
                .GetChild(0)
                ->GetGameObject()
                .GetComponent<qe::Image>();
  }

  qe::Engine engine;
  qe::EventSystem* input = nullptr;
  ParentalGate* gate = nullptr;
  int passed = 0;
  int refused = 0;
};

TEST_F(ParentalGateTest, AnAdultsYearPassesWithTheInputOffDuringTheCheck) {
  EXPECT_EQ(ParentalGate::_instance.Get(), gate);
  EXPECT_FLOAT_EQ(gate->Shelf->anchoredPosition.y, 0);
  TypeYear("2008");
  // No frame has run since the last key, so the fourth digit itself must switch the input off, not
  // a later update.
  EXPECT_FALSE(input->Enabled()) << "no input while the year is checked";
  EXPECT_EQ(CellImage(3).sprite, gate->allNumbers_0_9[8]);
  const double typed = Now();
  // The expected wait is 0.5 + 0.4 + 1 = 1.9 seconds, give or take two frames; the limit of 4
  // leaves room for a late callback to be measured.
  const double done = TimeWhen([&] { return passed > 0; }, 4);
  EXPECT_NEAR(done - typed, 0.5 + 4 * 0.1 + 1, 2 * kStep) << "the check's pause, each digit's swell, a second";
  EXPECT_EQ(refused, 0);
  EXPECT_TRUE(input->Enabled());
  // The pass is reported before the gate has gone, so hiding needs a further wait here, unlike a
  // refusal.
  TimeWhen([&] { return !gate->IsShown(); }, 1);
  EXPECT_FALSE(gate->IsShown());
  EXPECT_EQ(refused, 0) << "a pass is no refusal";
}

TEST_F(ParentalGateTest, AChildsYearIsRefusedWhenTheGateHasHidden) {
  TypeYear("2009");
  const double typed = Now();
  // The refusal comes last, after 0.5 + 0.3 + 1 + 0.5 = 2.3 seconds, so the gate must already be
  // hidden with no extra frames.
  const double done = TimeWhen([&] { return refused > 0; }, 4);
  EXPECT_NEAR(done - typed, 0.5 + 0.3 + 1 + 0.5, 2 * kStep) << "the check's pause, the shake, a second, the hide";
  EXPECT_FALSE(gate->IsShown());
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(passed, 0);
  EXPECT_TRUE(input->Enabled());
}

TEST_F(ParentalGateTest, ClearRemovesTheLastDigitAndAFifthDigitIsIgnored) {
  gate->OnClearButtonPressed();  // nothing to clear
  TypeYear("19");
  gate->OnClearButtonPressed();
  EXPECT_EQ(gate->listOfNumbers, (std::vector<int>{1}));
  EXPECT_EQ(gate->currentCellToFill, 1);
  // One digit is left from before, so 9, 8 and 0 complete 1980 and start the check, and 5 finds no
  // free cell. The age of 46 then passes.
  TypeYear("9805");
  EXPECT_EQ(gate->listOfNumbers, (std::vector<int>{1, 9, 8, 0})) << "the fifth digit is ignored";
  gate->OnClearButtonPressed();
  EXPECT_EQ(gate->listOfNumbers.size(), 4u) << "no clearing during the check";
  TimeWhen([&] { return passed > 0; }, 4);
  EXPECT_EQ(passed, 1);
}

TEST_F(ParentalGateTest, CloseRefusesOnceAndClearsTheCells) {
  TypeYear("20");
  gate->OnCloseButtonPressed();
  EXPECT_TRUE(gate->listOfNumbers.empty());
  EXPECT_FALSE(CellImage(0).Enabled());
  gate->OnCloseButtonPressed();  // ignored while closing
  // This outlasts the half-second hide, so a second close that was not ignored would have raised
  // the count to 2.
  RunUntil(Now(), 0.6);
  EXPECT_EQ(refused, 1);
  EXPECT_FALSE(gate->IsPopupShown());
}

TEST_F(ParentalGateTest, DestroyedDuringTheCheckItGivesTheInputBack) {
  TypeYear("2008");
  EXPECT_FALSE(input->Enabled());
  // The check cannot finish once its object is gone, so the teardown itself has to enable the
  // input again; otherwise the whole interface would stay dead.
  engine.Destroy(&gate->GetGameObject());
  engine.RunFrame();
  EXPECT_TRUE(input->Enabled());
}

}  // namespace
}  // namespace StageUtils
