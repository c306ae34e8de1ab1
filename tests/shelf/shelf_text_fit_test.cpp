#include "shelf/shelf_text_fit.h"

#include <gtest/gtest.h>

namespace StageUtils::Shelf {
namespace {

// A font size of 2 gives one glyph a unit of width: a box of 10 units holds 10 glyphs a line.
TEST(ShelfTextFitTest, TextBreaksAtSpacesIntoLinesThatFitAndIsCutWithAnEllipsis) {
  const struct {
    const char* text;
    int lines;
    const char* fitted;
  } cases[] = {
      {"short", 2, "short"},
      {"one two three four", 2, "one two\nthree four"},
      {"one two three four five six", 2, "one two\nthree fou\u2026"},
      {"averyveryverylongword", 2, "averyvery\u2026"},
      {"", 2, ""},
      {"caf\u00e9 caf\u00e9 caf\u00e9", 1, "caf\u00e9 caf\u00e9\u2026"},
  };
  for (const auto& c : cases) EXPECT_EQ(FitText(c.text, 10, 2, c.lines), c.fitted) << c.text;
}

}  // namespace
}  // namespace StageUtils::Shelf
