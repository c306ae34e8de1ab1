// The sorting layers every game scene declares, back to front. Code that moves sprites between layers
// names them through these constants; RegisterSortingLayers gives the table to the engine (at start-up,
// and in tests that draw or sort the game's objects).
#pragma once

#include <string_view>

namespace QuilloryHelpers {

struct SortingLayerNames {
  // NOLINTBEGIN(readability-identifier-naming): code names layers as scenes do
  static constexpr std::string_view Background = "Background";
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view Shelf = "Shelf";
  static constexpr std::string_view Hint = "Hint";
  static constexpr std::string_view Drag = "Drag";
  static constexpr std::string_view Top = "Top";
  // NOLINTEND(readability-identifier-naming)
};

void RegisterSortingLayers();

}  // namespace QuilloryHelpers
