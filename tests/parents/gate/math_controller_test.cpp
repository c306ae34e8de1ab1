// The gate's sums over many seeds, the digits of a typed answer (a first 0 included) and when an
// answer is reported.
#include "parents/gate/math_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "gate_fixture.h"

namespace ParentalGateMathUtils::testing {
namespace {

struct OperandCase {
  // Passed straight to `OperandsFor`; the two sets are the full expected results for it.
  int k;
  std::set<int> twoDigit;   // every value the two-digit operand takes
  std::set<int> wholeTens;  // every value the whole ten takes
};

// Both ends are included when the step reaches them: `Between(10, 70, 10)` gives the seven values
// 10, 20 and so on up to 70.
std::set<int> Between(int first, int last, int step = 1) {
  std::set<int> values;
  for (int v = first; v <= last; v += step) values.insert(v);
  return values;
}

// Units run from 1 to 8, leaving out 0 and 9. For `tensLast` 3 this gives 11 to 18, 21 to 28 and
// 31 to 38, 24 values in all.
std::set<int> TensFromOneTo(int tensLast) {
  std::set<int> values;
  for (int tens = 1; tens <= tensLast; ++tens)
    for (int units = 1; units <= 8; ++units) values.insert(10 * tens + units);
  return values;
}

class OperandsOverSeeds : public ::testing::TestWithParam<OperandCase> {};

TEST_P(OperandsOverSeeds, TakeExactlyTheirRange) {
  std::set<int> twoDigit, wholeTens;
  // Comparing whole sets fails both on a value outside the range and on one that is not drawn. The
  // many seeds give each value a chance to appear, and fixed seeds keep the run repeatable.
  for (std::uint64_t seed = 0; seed < 3000; ++seed) {
    qe::Random::Seed(seed);
    const auto [first, second] = MathController::OperandsFor(GetParam().k);
    twoDigit.insert(first);
    wholeTens.insert(second);
  }
  EXPECT_EQ(twoDigit, GetParam().twoDigit);
  EXPECT_EQ(wholeTens, GetParam().wholeTens);
}

// The ranges are tied together so the tens can't add up past 8. The largest sums are 18 + 70 = 88
// for k 1, 68 + 10 = 78 for k 7 and 38 + 40 = 78 for k 4.
INSTANTIATE_TEST_SUITE_P(Cases, OperandsOverSeeds,
                         ::testing::Values(OperandCase{1, Between(11, 18), Between(10, 70, 10)},
                                           OperandCase{7, TensFromOneTo(6), {10}},
                                           OperandCase{4, TensFromOneTo(3), Between(10, 40, 10)}));

TEST(DigitCountTest, CountsWithIntegers) {
  // 0 must count as one digit, and 10 and 100 are the first values with one digit more.
  for (auto [value, digits] : {std::pair{0, 1}, {7, 1}, {10, 2}, {99, 2}, {100, 3}})
    EXPECT_EQ(MathController::DigitCount(value), digits) << value;
}

class MathControllerTest : public GateFixture {
 protected:
  MathControllerTest() : gate(CreateGate()), math(Math(gate)) {
    // `outcome` stays empty until the controller reports, so a test can tell "no report yet" from
    // "wrong".
    math.GenerateMathTask([this](bool isCorrect) { outcome = isCorrect; });
  }
  // Roles 0 to 3 are the tens and units of the left and right operands; 4 and 5 are the tens and
  // units cells of the typed answer.
  const qe::SpriteRef& Shown(int role) const { return math.numbersImage[static_cast<std::size_t>(role)].Get()->sprite; }
  const qe::SpriteRef& Digit(int digit) const { return math.numbersSprite[static_cast<std::size_t>(digit)]; }
  // The cursor is the first child of its cell's image, so the template's child order matters here.
  qe::Image& Cursor(int role) const {
    return *math.numbersImage[static_cast<std::size_t>(role)]
                .Get()
                ->GetTransform()
                .GetChild(0)
                ->GetGameObject()
                .GetComponent<qe::Image>();
  }

  ParentalGateMath& gate;
  MathController& math;
  std::optional<bool> outcome;
};

TEST_F(MathControllerTest, EverySumHasTwoDigitAnswersWithoutZeroNineOrCarryAndShowsItsOperands) {
  std::set<int> answers;
  std::set<bool> wholeTenFirst;
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    qe::Random::Seed(seed);
    math.GenerateMathTask(nullptr);
    const int left = math.LeftNumber(), right = math.RightNumber(), answer = math.Answer();
    answers.insert(answer);
    // Collects whether the left operand is the whole ten. Both true and false must turn up, which
    // makes the set's size 2.
    wholeTenFirst.insert(left % 10 == 0);
    // The two comparisons add up as 0 or 1, so exactly one operand must end in 0. The answer's
    // units are then those of the other operand and can't carry.
    EXPECT_EQ((left % 10 == 0) + (right % 10 == 0), 1) << left << " + " << right;
    EXPECT_LE(left / 10 + right / 10, 8) << "no carry: " << left << " + " << right;
    const std::string digits = std::to_string(answer);
    EXPECT_EQ(digits.find_first_of("09"), std::string::npos) << answer;
    ASSERT_EQ(Shown(0), Digit(left / 10));
    ASSERT_EQ(Shown(1), Digit(left % 10));
    ASSERT_EQ(Shown(2), Digit(right / 10));
    ASSERT_EQ(Shown(3), Digit(right % 10));
  }
  EXPECT_EQ(*answers.begin(), 21);
  EXPECT_EQ(*answers.rbegin(), 88);
  // Seven tens times eight units gives 56, so no answer between the limits is left out except
  // those with a 0 or 9.
  EXPECT_EQ(answers.size(), 56u) << "tens 2 to 8, units 1 to 8";
  EXPECT_EQ(wholeTenFirst.size(), 2u) << "the shuffle puts either operand first";
}

TEST_F(MathControllerTest, AFirstZeroStaysInTheTensCellUntilTheNextDigitReplacesIt) {
  engine.RunFrame();
  EXPECT_EQ(math.activeCursor.Get(), &Cursor(4));
  math.Input(0);
  // A typed 0 is a real entry, distinct from the -1 that `input` holds when nothing is typed.
  EXPECT_EQ(math.input, 0);
  EXPECT_EQ(Shown(4), Digit(0));
  EXPECT_EQ(math.activeCursor.Get(), &Cursor(5));
  EXPECT_FALSE(outcome) << "one digit reports nothing";
  const int tens = math.Answer() / 10;
  // For an answer of 47 the keys 0, 4, 7 show 0, then 4 in the same cell, then 47. The leading 0
  // doesn't use up one of the two places.
  math.Input(tens);
  EXPECT_EQ(Shown(4), Digit(tens)) << "the 0 is replaced";
  EXPECT_FALSE(Shown(5));
  EXPECT_FALSE(outcome);
  math.Input(math.Answer() % 10);
  EXPECT_EQ(Shown(5), Digit(math.Answer() % 10));
  EXPECT_EQ(outcome, true);
}

TEST_F(MathControllerTest, TwoDigitsAlwaysCompleteTheCheck) {
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    qe::Random::Seed(seed);
    // Without the reset the report of the previous seed would make the single-digit check below
    // fail.
    outcome.reset();
    math.GenerateMathTask([this](bool isCorrect) { outcome = isCorrect; });
    // The first digit runs from 1 to 9, as a leading 0 would be replaced instead of completing the
    // number. Seed 10, for example, types 2 and 0, so 20 is compared with the answer.
    const int first = static_cast<int>(seed % 9) + 1, second = static_cast<int>(seed % 10);
    math.Input(first);
    ASSERT_FALSE(outcome) << "a single digit is never the answer";
    math.Input(second);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, 10 * first + second == math.Answer());
  }
}

TEST_F(MathControllerTest, TheCursorBlinksOnTheCellToFillAndStopsHidden) {
  engine.RunFrame();
  double lit = -1;
  // The blink's phase isn't assumed: the loop looks for a fully lit frame and gives up after 60.
  for (int frame = 0; frame < 60 && lit < 0; ++frame) {
    engine.RunFrame();
    if (Cursor(4).color.a >= 1) lit = Now();
  }
  EXPECT_GT(lit, 0);
  math.Input(3);
  // No frame has run since the digit, so the old cursor must go dark within `Input` itself and not
  // fade out later.
  EXPECT_EQ(Cursor(4).color.a, 0);
  RunUntil(Now(), 0.3);
  EXPECT_GT(Cursor(5).color.a, 0);
  EXPECT_EQ(Cursor(4).color.a, 0);
  math.StopCleanCursor();
  RunUntil(Now(), 0.5);
  // Half a second later the cursor must still be dark, so stopping ends the blink instead of
  // hiding one phase of it.
  EXPECT_EQ(Cursor(5).color.a, 0);
}

}  // namespace
}  // namespace ParentalGateMathUtils::testing
