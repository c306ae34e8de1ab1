// Which calls of two frames have no partner in the other: the calls outside a longest common
// subsequence of the two lists (Myers' difference, in time proportional to the lists' length times
// the number of differences). A pixel that no unpartnered call touches is covered by the same calls
// in the same order in both frames, so it is the same.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace qe {

struct Unpartnered {
  std::vector<bool> before;  // by index into the earlier list
  std::vector<bool> after;
};

// `same(i, j)`: the earlier list's call i may stand for the later list's call j. Nothing when the
// lists differ in more than `maxDifferences` calls (then everything is to be drawn anyway).
std::optional<Unpartnered> FindUnpartnered(std::size_t beforeCount, std::size_t afterCount,
                                           const std::function<bool(std::size_t, std::size_t)>& same,
                                           std::size_t maxDifferences);

}  // namespace qe
