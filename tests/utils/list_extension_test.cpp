// Copying and shuffling lists.
#include "utils/list_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace StageUtils::CustomListExtension {
namespace {

// Checks that copying yields an independent list sharing its elements, and that shuffling is a
// repeatable function of the random generator's seed. The shuffle tests seed the global generator,
// run the shuffle, then seed it again to replay or count the same draws. Reseeding before each run
// is essential, because every draw advances state shared by all callers.
TEST(ListExtensionTest, CopyIsANewListOfTheSameElements) {
  auto shared = std::make_shared<int>(7);
  const std::vector<std::shared_ptr<int>> original{shared, nullptr, shared};
  std::vector<std::shared_ptr<int>> copy = ListExtension::Copy(original);
  EXPECT_EQ(copy, original);
  copy.pop_back();
  EXPECT_EQ(original.size(), 3u);
  EXPECT_EQ(copy[0].get(), shared.get());  // shallow: the same element
}

// Each step draws from the whole list and swaps that position with the last unplaced one. Replaying the
// draws of a seeded generator gives the order Shuffle must produce.
TEST(ListExtensionTest, ShuffleSwapsTheLastUnplacedPositionWithADrawFromTheWholeList) {
  for (std::uint64_t seed : {1u, 2u, 3u, 99u, 2024u}) {
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    qe::Random::Seed(seed);
    for (std::size_t n = expected.size(); n > 1;) {
      // The upper bound is exclusive and stays at 6 in every step, so k can also hit a position
      // already placed. If the first draw is 2, n drops to 5 and the list becomes 0, 1, 5, 3, 4,
      // 2.
      const int k = qe::Random::Range(0, static_cast<int>(expected.size()));
      --n;
      std::swap(expected[static_cast<std::size_t>(k)], expected[n]);
    }

    std::vector<int> list{0, 1, 2, 3, 4, 5};
    qe::Random::Seed(seed);
    ListExtension::Shuffle(list);
    EXPECT_EQ(list, expected) << "seed " << seed;
  }
}

TEST(ListExtensionTest, ShuffleDrawsOnceForEachElementButOne) {
  for (std::size_t size : {0u, 1u, 2u, 5u}) {
    std::vector<std::string> list(size, "x");
    qe::Random::Seed(5);
    ListExtension::Shuffle(list);
    // The next number drawn serves as a probe of the generator's state: it matches the replay
    // below only if the shuffle used equally many draws.
    const int afterShuffle = qe::Random::Range(0, 1000000);

    qe::Random::Seed(5);
    // Five elements take four draws. Sizes 0 and 1 take none, so an empty list must not touch the
    // generator.
    for (std::size_t draw = 1; draw < size; ++draw) qe::Random::Range(0, static_cast<int>(size));
    EXPECT_EQ(afterShuffle, qe::Random::Range(0, 1000000)) << size << " elements";
  }
}

TEST(ListExtensionTest, ShuffleKeepsTheElements) {
  std::vector<int> list(50);
  for (int i = 0; i < 50; ++i) list[static_cast<std::size_t>(i)] = i;
  qe::Random::Seed(11);
  ListExtension::Shuffle(list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
  // The fixed seed makes this repeatable, so the check cannot fail by a chance draw that leaves
  // the list in order.
  EXPECT_FALSE(std::is_sorted(list.begin(), list.end()));
}

}  // namespace
}  // namespace StageUtils::CustomListExtension
