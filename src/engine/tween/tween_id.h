// Identifiers a tween can carry so that it can be found again: a text, or a 128-bit unique id.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace qe {

struct Uid128 {
  std::uint64_t high = 0, low = 0;

  constexpr bool operator==(const Uid128&) const = default;
  constexpr bool IsNil() const { return high == 0 && low == 0; }
  // A new random id (never nil).
  static Uid128 New();
};

// No id, a text id or a 128-bit id. A tween has at most one: setting another replaces it.
using TweenId = std::variant<std::monostate, std::string, Uid128>;

}  // namespace qe
