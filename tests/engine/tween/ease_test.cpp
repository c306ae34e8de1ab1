/*
 * Compares EvaluateEase with a table of reference numbers and pins the default ease. One row of
 * the table holds an ease and its values at four fixed times; the first test checks those inner
 * samples, the second walks the same rows for the ends at 0 and 1. The second test also ties the
 * number of rows to the enum, so a newly added ease makes it fail until the table has a row for
 * it.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace qe {
namespace {

// The position in expected is the link to the sample time: expected[i] belongs to kTimes[i] in the
// first test, so both arrays must change together.
struct EaseCase {
  Ease ease;
  std::array<float, 4> expected;  // at t = 0.2, 0.35, 0.5, 0.7
};

// Reference values from the textbook closed forms (back s = 1.70158, elastic period 0.3 and 0.45
// for in-out, bounce 7.5625 / 2.75), worked out independently of the engine's formulas.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, {0.200000f, 0.350000f, 0.500000f, 0.700000f}},
    {Ease::InSine, {0.048943f, 0.147360f, 0.292893f, 0.546010f}},
    {Ease::OutSine, {0.309017f, 0.522499f, 0.707107f, 0.891007f}},
    {Ease::InOutSine, {0.095492f, 0.273005f, 0.500000f, 0.793893f}},
    {Ease::InQuad, {0.040000f, 0.122500f, 0.250000f, 0.490000f}},
    {Ease::OutQuad, {0.360000f, 0.577500f, 0.750000f, 0.910000f}},
    {Ease::InOutQuad, {0.080000f, 0.245000f, 0.500000f, 0.820000f}},
    {Ease::InCubic, {0.008000f, 0.042875f, 0.125000f, 0.343000f}},
    {Ease::OutCubic, {0.488000f, 0.725375f, 0.875000f, 0.973000f}},
    {Ease::InOutCubic, {0.032000f, 0.171500f, 0.500000f, 0.892000f}},
    {Ease::InQuart, {0.001600f, 0.015006f, 0.062500f, 0.240100f}},
    {Ease::OutQuart, {0.590400f, 0.821494f, 0.937500f, 0.991900f}},
    {Ease::InOutQuart, {0.012800f, 0.120050f, 0.500000f, 0.935200f}},
    {Ease::InQuint, {0.000320f, 0.005252f, 0.031250f, 0.168070f}},
    {Ease::OutQuint, {0.672320f, 0.883971f, 0.968750f, 0.997570f}},
    {Ease::InOutQuint, {0.005120f, 0.084035f, 0.500000f, 0.961120f}},
    {Ease::InExpo, {0.003906f, 0.011049f, 0.031250f, 0.125000f}},
    {Ease::OutExpo, {0.750000f, 0.911612f, 0.968750f, 0.992188f}},
    {Ease::InOutExpo, {0.007812f, 0.062500f, 0.500000f, 0.968750f}},
    {Ease::InCirc, {0.020204f, 0.063250f, 0.133975f, 0.285857f}},
    {Ease::OutCirc, {0.600000f, 0.759934f, 0.866025f, 0.953939f}},
    {Ease::InOutCirc, {0.041742f, 0.142929f, 0.500000f, 0.900000f}},
    {Ease::InBack, {-0.046451f, -0.092613f, -0.087698f, 0.092868f}},
    {Ease::OutBack, {0.705802f, 0.976996f, 1.087697f, 1.080200f}},
    {Ease::InOutBack, {-0.092556f, -0.019226f, 0.500000f, 1.078833f}},
    {Ease::InElastic, {-0.001953f, 0.005524f, -0.015625f, 0.125000f}},
    {Ease::OutElastic, {1.125000f, 0.955806f, 1.015625f, 1.003906f}},
    {Ease::InOutElastic, {-0.003906f, -0.031250f, 0.500000f, 0.976061f}},
    {Ease::InBounce, {0.060000f, 0.167344f, 0.234375f, 0.319375f}},
    {Ease::OutBounce, {0.302500f, 0.926406f, 0.765625f, 0.930625f}},
    {Ease::InOutBounce, {0.113750f, 0.159687f, 0.500000f, 0.955000f}},
};

// InOutQuad at 0.7 shows the second half of an in-out curve: 1 - 2 * 0.3 * 0.3 = 0.82. The
// tolerance of 2e-5 leaves room for the six decimals of the table and for float rounding.
TEST(EaseTest, MatchesTheClosedFormsInside) {
  constexpr std::array<float, 4> kTimes = {0.2f, 0.35f, 0.5f, 0.7f};
  for (const EaseCase& c : kCases)
    for (std::size_t i = 0; i < kTimes.size(); ++i)
      EXPECT_NEAR(EvaluateEase(c.ease, kTimes[i]), c.expected[i], 2e-5f)
          << "ease " << static_cast<int>(c.ease) << " at t = " << kTimes[i];
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on InOutBounce being the last enumerator and on values counting up from 0. It asserts
  // rather than expects, so the loop doesn't run over an incomplete table.
  ASSERT_EQ(kCases.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1) << "a new ease needs reference values";
  for (const EaseCase& c : kCases) {
    EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-5f) << static_cast<int>(c.ease);
  }
}

TEST(EaseTest, TheDefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

}  // namespace
}  // namespace qe
