// The sorting layers of every scene, in drawing order (back to front). The game registers its table
// once at start-up; until then there is only "Default". Every table has "Default", where renderers
// on an unknown layer are drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qe {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  // Replaces the table. Throws std::logic_error when it lacks "Default" or names a layer twice.
  static void Register(std::vector<std::string> backToFront);
  static const std::vector<std::string>& Names();

  // The layer's place in the drawing order (0 is drawn first). An unknown name ranks like "Default"
  // and is reported once per name in the log.
  static int Rank(std::string_view name);
  static bool Exists(std::string_view name);
};

}  // namespace qe
