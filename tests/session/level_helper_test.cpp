// Levels as text, their fixed order and advancing through it without wrapping.
#include "session/level_helper.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuilloryHelpers {
namespace {

// Comparing whole vectors fails on a missing, extra or swapped level, so adding a level means
// extending this list at the right place. The default has to be the entry that opens the order.
TEST(LevelHelperTest, ListsTheLevelsInTheSessionOrder) {
  const std::vector<Level> expected{Level::SortColors, Level::Coloring,   Level::Memory,     Level::Puzzles,
                                    Level::SortTypes,  Level::SortShapes, Level::SortAmount, Level::SortSizes};
  EXPECT_EQ(LevelHelper::GetAllLevels(), expected);
  EXPECT_EQ(LevelHelper::GetDefaultLevel(), Level::SortColors);
}

TEST(LevelHelperTest, StringFormsGoBothWays) {
  struct Case {
    Level level;
    const char* text;
  };
  const Case cases[] = {{Level::Coloring, "coloring"},      {Level::Memory, "memory"},
                        {Level::Puzzles, "puzzles"},        {Level::SortAmount, "sort-amount"},
                        {Level::SortColors, "sort-colors"}, {Level::SortShapes, "sort-shapes"},
                        {Level::SortSizes, "sort-sizes"},   {Level::SortTypes, "sort-types"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelHelper::ToString(c.level), c.text);
    // The text is streamed so that a failure names the row; the level alone would print as a bare
    // value.
    EXPECT_EQ(LevelHelper::FromString(c.text), c.level) << c.text;
  }
}

TEST(LevelHelperTest, NoneAndUnknownValuesGiveTheEmptyText) {
  EXPECT_EQ(LevelHelper::ToString(Level::None), "");
  // The casts build values that have no text form. They give the same empty string as None, so the
  // text can't tell the two apart.
  EXPECT_EQ(LevelHelper::ToString(static_cast<Level>(9)), "");
  EXPECT_EQ(LevelHelper::ToString(static_cast<Level>(-1)), "");
}

TEST(LevelHelperTest, AnythingButAnExactFormReadsAsSortColors) {
  // Matching is by the whole text and case-sensitive: a capital, an underscore for the hyphen or a
  // trailing space is enough to miss. SortColors is also the answer for "sort-colors", so a caller
  // can't tell an unreadable text from that level.
  for (const char* text : {"", "Memory", "MEMORY", "sort_sizes", "none", "sort-sizes "})
    EXPECT_EQ(LevelHelper::FromString(text), Level::SortColors) << '"' << text << '"';
}

TEST(LevelHelperTest, NextFollowsTheOrderAndEndsWithNone) {
  const std::vector<Level> order = LevelHelper::GetAllLevels();
  // The last level stays out of the loop because it has no successor: with 8 levels, i runs from 0
  // to 6. Writing i + 1 < size() also avoids the unsigned wrap that size() - 1 has on an empty
  // list.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) EXPECT_EQ(LevelHelper::GetNext(order[i]), order[i + 1]);
  EXPECT_EQ(LevelHelper::GetNext(Level::SortColors), Level::Coloring);
  EXPECT_EQ(LevelHelper::GetNext(Level::SortSizes), Level::None);
}

TEST(LevelHelperTest, ALevelOutsideTheOrderIsFollowedByTheFirst) {
  // Passing the None that follows SortSizes back in starts the order over, so a caller that
  // advances in a loop has to stop at None.
  EXPECT_EQ(LevelHelper::GetNext(Level::None), Level::SortColors);
  EXPECT_EQ(LevelHelper::GetNext(static_cast<Level>(42)), Level::SortColors);
}

}  // namespace
}  // namespace QuilloryHelpers
