// The mini-games of every biome. The numbers are fixed: documents and menus store them.
#pragma once

#include <cstdint>

#include "engine/document/document_type.h"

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

// Documents write the levels by their member names ("SortColors").
inline qe::EnumDescription<Level> DescribeEnum(Level) {
  return {"Level",
          {{"Coloring", Level::Coloring},
           {"Memory", Level::Memory},
           {"Puzzles", Level::Puzzles},
           {"SortAmount", Level::SortAmount},
           {"SortColors", Level::SortColors},
           {"SortShapes", Level::SortShapes},
           {"SortSizes", Level::SortSizes},
           {"SortTypes", Level::SortTypes},
           {"None", Level::None}}};
}

}  // namespace QuilloryHelpers
