/*
 * Walks a list whose own callback removes and adds members, then walks it again to see what
 * remained.
 */
#include "engine/core/iteration_safe_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace qe {
namespace {

TEST(IterationSafeListTest, MembersRemovedOrAddedDuringAWalkAreSkippedThisTime) {
  int a = 1, b = 2, c = 3, d = 4;
  IterationSafeList<int> list;
  list.Add(a);
  list.Add(b);
  list.Add(c);
  std::vector<int> seen;
  list.ForEach([&](int& item) {
    seen.push_back(item);
    if (item == 1) {
      list.Remove(b);  // later in the walk: skipped
      list.Remove(a);  // itself
      list.Add(d);     // joins the next walk
    }
  });
  // 2 was removed before the walk reached it and 4 was added too late for it, which leaves 1 and
  // 3.
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
  EXPECT_EQ(list.Count(), 2u);
  seen.clear();
  list.ForEach([&](int& item) { seen.push_back(item); });
  EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace qe
