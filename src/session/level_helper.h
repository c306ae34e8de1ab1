// Levels as text and in the order the session advances through them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/level.h"

namespace QuilloryHelpers {

class LevelHelper {
 public:
  // The eight levels in the fixed order: SortColors, Coloring, Memory, Puzzles, SortTypes, SortShapes,
  // SortAmount, SortSizes. A new list each call, the caller's to change.
  static std::vector<Level> GetAllLevels();
  static Level GetDefaultLevel() { return Level::SortColors; }
  // The lower-case form ("sort-colors"); the empty text for None and unknown values.
  static std::string ToString(Level level);
  // The level whose lower-case form is exactly `text` (case-sensitive); SortColors for anything else.
  static Level FromString(std::string_view text);
  // The level after `level` in the fixed order, without wrapping: None after the last one. A level not
  // in the order (None) gives the first.
  static Level GetNext(Level level);
};

}  // namespace QuilloryHelpers
