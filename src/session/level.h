// The mini-games of every biome. The numbers are fixed: documents and menus store them.
#pragma once

#include <cstdint>

namespace QuilloryHelpers {

enum class Level : std::int32_t {
  Coloring = 0,
  Memory = 1,
  Puzzles = 2,
  SortAmount = 3,
  SortColors = 4,
  SortShapes = 5,
  SortSizes = 6,
  SortTypes = 7,
  None = 8,
};

}  // namespace QuilloryHelpers
