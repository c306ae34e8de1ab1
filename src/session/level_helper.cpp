/*
 * Levels are turned into text and back by scanning one name table, and a second table sets the
 * order of play. `None` is in neither table, which is what gives it empty text and makes it lead
 * to the first level.
 */
#include "session/level_helper.h"

#include <algorithm>
#include <array>

namespace QuilloryHelpers {
namespace {

// The order of play, independent of the enum's numbers; `GetAllLevels` and `GetNext` both follow
// it, so moving an entry changes both.
constexpr std::array<Level, 8> kOrder{Level::SortColors, Level::Coloring,   Level::Memory,     Level::Puzzles,
                                      Level::SortTypes,  Level::SortShapes, Level::SortAmount, Level::SortSizes};

struct LevelName {
  Level level;
  std::string_view text;
};

constexpr std::array<LevelName, 8> kNames{{
    {Level::Coloring, "coloring"},
    {Level::Memory, "memory"},
    {Level::Puzzles, "puzzles"},
    {Level::SortAmount, "sort-amount"},
    {Level::SortColors, "sort-colors"},
    {Level::SortShapes, "sort-shapes"},
    {Level::SortSizes, "sort-sizes"},
    {Level::SortTypes, "sort-types"},
}};

}  // namespace

std::vector<Level> LevelHelper::GetAllLevels() { return {kOrder.begin(), kOrder.end()}; }

std::string LevelHelper::ToString(Level level) {
  for (const LevelName& name : kNames)
    if (name.level == level) return std::string(name.text);
  return {};
}

Level LevelHelper::FromString(std::string_view text) {
  for (const LevelName& name : kNames)
    if (name.text == text) return name.level;
  return Level::SortColors;
}

Level LevelHelper::GetNext(Level level) {
  const auto* it = std::find(kOrder.begin(), kOrder.end(), level);
  if (it == kOrder.end()) return kOrder.front();
  // `SortSizes` is last, so the step lands on the end and gives `None`; passing that `None` back
  // in starts again at `SortColors`.
  ++it;
  return it == kOrder.end() ? Level::None : *it;
}

}  // namespace QuilloryHelpers
