/*
 * Works out the left-to-right drawing order of a line's stretches by reversing index ranges twice:
 * first each group that runs against the line, then, for a right-to-left line, the whole order.
 */
#include "engine/video/bidi_order.h"

#include <algorithm>
#include <numeric>

namespace qe {

std::vector<std::size_t> VisualOrder(const std::vector<StretchDirection>& directions) {
  std::vector<std::size_t> order(directions.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto first = std::find_if(directions.begin(), directions.end(),
                                  [](StretchDirection d) { return d != StretchDirection::Neutral; });
  // A line of neutrals alone, or an empty one, counts as left to right.
  const bool lineRightToLeft = first != directions.end() && *first == StretchDirection::RightToLeft;
  auto against = [&](std::size_t i) {
    const StretchDirection d = directions[i];
    return d != StretchDirection::Neutral && (d == StretchDirection::RightToLeft) != lineRightToLeft;
  };
  // Groups running against the line read backwards; then a right-to-left line reads backwards whole.
  for (std::size_t i = 0; i < order.size();) {
    if (!against(i)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < order.size() && (against(end) || directions[end] == StretchDirection::Neutral)) ++end;
    while (end > i && !against(end - 1)) --end;  // trailing neutrals stay with the line
    // For R L L N R the group is 1 to 2, giving 0 2 1 3 4; the final reversal gives 4 3 1 2 0.
    std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(end));
    i = end;
  }
  if (lineRightToLeft) std::reverse(order.begin(), order.end());
  return order;
}

}  // namespace qe
