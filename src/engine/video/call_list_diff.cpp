#include "engine/video/call_list_diff.h"

#include <cstdint>

namespace qe {

std::optional<Unpartnered> FindUnpartnered(std::size_t beforeCount, std::size_t afterCount,
                                           const std::function<bool(std::size_t, std::size_t)>& same,
                                           std::size_t maxDifferences) {
  Unpartnered result{std::vector<bool>(beforeCount, true), std::vector<bool>(afterCount, true)};
  // The common start and end need no search.
  std::size_t start = 0;
  while (start < beforeCount && start < afterCount && same(start, start)) {
    result.before[start] = result.after[start] = false;
    ++start;
  }
  std::size_t endBefore = beforeCount, endAfter = afterCount;
  while (endBefore > start && endAfter > start && same(endBefore - 1, endAfter - 1)) {
    result.before[--endBefore] = result.after[--endAfter] = false;
  }
  const auto n = static_cast<std::int64_t>(endBefore - start), m = static_cast<std::int64_t>(endAfter - start);
  if (n == 0 || m == 0) return result;
  const auto most = std::min<std::int64_t>(n + m, static_cast<std::int64_t>(maxDifferences));
  auto matches = [&](std::int64_t x, std::int64_t y) {
    return same(start + static_cast<std::size_t>(x), start + static_cast<std::size_t>(y));
  };

  // furthest[k + offset]: the furthest x reached on diagonal k = x - y in d steps (-1: none inside
  // the lists); the values before each step are kept to walk back.
  const std::int64_t offset = most + 1;
  std::vector<std::int64_t> furthest(static_cast<std::size_t>(2 * offset + 1), -1);
  std::vector<std::vector<std::int64_t>> steps;
  auto at = [&](const std::vector<std::int64_t>& v, std::int64_t k) { return v[static_cast<std::size_t>(k + offset)]; };
  // The diagonal that step d onto diagonal k comes from (k + 1: a call of the later list taken, k - 1:
  // one of the earlier list), and the x it starts its run of partners at; nothing when both leave the lists.
  struct Move {
    std::int64_t fromK, x;
  };
  auto moveOnto = [&](const std::vector<std::int64_t>& v, std::int64_t k, std::int64_t d) -> std::optional<Move> {
    std::optional<Move> best;
    if (k < d && at(v, k + 1) >= 0 && at(v, k + 1) - k <= m) best = Move{k + 1, at(v, k + 1)};
    if (k > -d && at(v, k - 1) >= 0 && at(v, k - 1) + 1 <= n && (!best || at(v, k - 1) + 1 > best->x))
      best = Move{k - 1, at(v, k - 1) + 1};
    return best;
  };
  std::int64_t found = -1;
  for (std::int64_t d = 0; d <= most && found < 0; ++d) {
    steps.push_back(furthest);
    const std::vector<std::int64_t>& before = steps.back();
    for (std::int64_t k = -d; k <= d; k += 2) {
      std::int64_t x = 0;
      if (d > 0) {
        const std::optional<Move> move = moveOnto(before, k, d);
        if (!move) {
          furthest[static_cast<std::size_t>(k + offset)] = -1;
          continue;
        }
        x = move->x;
      }
      std::int64_t y = x - k;
      while (x < n && y < m && matches(x, y)) ++x, ++y;
      furthest[static_cast<std::size_t>(k + offset)] = x;
      if (x == n && y == m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return std::nullopt;

  // Back from the end: every diagonal run is a row of partners.
  auto partners = [&](std::int64_t& x, std::int64_t& y, std::int64_t toX) {
    for (; x > toX; --x, --y)
      result.before[start + static_cast<std::size_t>(x - 1)] = result.after[start + static_cast<std::size_t>(y - 1)] =
          false;
  };
  std::int64_t x = n, y = m;
  for (std::int64_t d = found; d > 0; --d) {
    const std::int64_t k = x - y;
    const Move move = *moveOnto(steps[static_cast<std::size_t>(d)], k, d);
    partners(x, y, move.x);
    x = at(steps[static_cast<std::size_t>(d)], move.fromK);
    y = x - move.fromK;
  }
  partners(x, y, 0);
  return result;
}

}  // namespace qe
