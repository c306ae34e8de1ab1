// The paint table and the colour names that documents use.
#include "games/coloring/image_color_list.h"

#include <gtest/gtest.h>

#include <string_view>

#include "framework/framework_fixture.h"

namespace QuilloryApp::ColoringGame {
namespace {

using Colors = ImageColorList::Colors;
using QuilloryApp::testing::ExpectNear;

TEST(ImageColorListTest, GetColorFollowsTheTableAndGivesWhiteBeyondIt) {
  struct Case {
    int value;
    qe::Color colour;
  };
  // The cases sit on both sides of the table's end, 46 and 47, and go below zero as well, because
  // a lookup that checked only the upper bound would still read before the table for -1.
  const Case cases[] = {
      {0, {0.73f, 0.98f, 1}},       // ArcticWhite, the first
      {13, {0.40f, 0.24f, 0.10f}},  // DesertBrown
      {33, {1, 0, 0.13f}},          // SpaceRed
      {41, {0.03f, 0.70f, 0.67f}},  // AsiaBlue
      {46, {0.52f, 0.34f, 0.10f}},  // AsiaBrown, the last paint
      {47, qe::Color::White()},     // None
      {48, qe::Color::White()},    {1000, qe::Color::White()}, {-1, qe::Color::White()},
  };
  for (const Case& c : cases) {
    // Names the failing value in the output, since the comparison itself happens inside a shared
    // helper.
    SCOPED_TRACE(c.value);
    ExpectNear(ImageColorList::GetColor(static_cast<Colors>(c.value)), c.colour);
  }
}

TEST(ImageColorListTest, DocumentsNameTheColoursInTheirOrder) {
  const auto description = DescribeEnum(Colors{});
  // 47 paints at 0 to 46 plus None at 47; an assertion, so that a shorter list stops the test
  // before values[47] is read.
  ASSERT_EQ(description.values.size(), 48u);
  struct Case {
    std::size_t at;
    std::string_view name;
  };
  // Names are compared letter for letter, so respelling an enumerator fails here.
  for (const Case& c : {Case{0, "ArcticWhite"}, Case{18, "JungleBiege"}, Case{31, "SpaceCian"},
                        Case{38, "WestLightbrown"}, Case{41, "AsiaBlue"}, Case{47, "None"}}) {
    EXPECT_EQ(description.values[c.at].first, c.name);
    // Position and numeric value must agree: entry 18 has to hold the enumerator whose value is
    // 18.
    EXPECT_EQ(static_cast<std::size_t>(description.values[c.at].second), c.at);
  }
}

}  // namespace
}  // namespace QuilloryApp::ColoringGame
