/*
 * Pins the bounds and the repeatability of a seeded generator. Its state is static, so each test
 * seeds it first and doesn't depend on the draws of another.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qe {
namespace {

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(2, 5));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(Random::Range(3, 3), 3);  // an empty range gives its lower bound
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random::Seed(11);
  // The bounds start swapped so that the first draw replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = Random::Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // An even spread puts about 20 of the 200000 draws within 0.0001 of each end.
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1 - 1e-4f);
  EXPECT_EQ(Random::Range(8.0f, 8.0f), 8.0f);
}

TEST(RandomTest, SameSeedGivesTheSameDraws) {
  auto draws = [] {
    std::vector<float> v;
    for (int i = 0; i < 10; ++i) v.push_back(Random::Range(-5.0f, 5.0f) + static_cast<float>(Random::Range(0, 100)));
    return v;
  };
  Random::Seed(42);
  const auto first = draws();
  Random::Seed(42);
  EXPECT_EQ(draws(), first);
}

}  // namespace
}  // namespace qe
