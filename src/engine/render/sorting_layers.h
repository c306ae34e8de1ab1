// The sorting layers of every scene, in drawing order (back to front).
#pragma once

#include <array>
#include <string_view>

namespace qe {

class SortingLayers {
 public:
  static constexpr std::array<std::string_view, 6> kNames{"Background", "Default", "Shelf", "Hint", "Drag", "Top"};
  static constexpr int kDefaultRank = 1;

  // The layer's place in the drawing order (0 is drawn first). An unknown name ranks like "Default"
  // and is reported once per name in the log.
  static int Rank(std::string_view name);
  static bool Exists(std::string_view name);
};

}  // namespace qe
