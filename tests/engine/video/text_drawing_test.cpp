/*
 * Checks drawn text by its pixels, and the steps beneath it: choosing fonts, decoding UTF-8,
 * finding scripts and ordering stretches of mixed direction. The drawing tests add a text on a
 * canvas of its own, draw a frame offscreen and reduce it to a count of matching pixels with their
 * outermost columns. They compare those with loose limits or with another frame, so they don't
 * depend on exact glyph shapes. The test of stored order compares whole pictures instead and
 * therefore removes each canvas before drawing the next. The font tests need Noto Sans and a CJK
 * font to be available.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/video/bidi_order.h"
#include "engine/video/font_finder.h"
#include "engine/video/text_scripts.h"
#include "offscreen_fixture.h"

namespace qe {
namespace {

// The columns (left, right) of the pixels that pass `test`, and how many there are.
struct Coverage {
  int count = 0;
  // Start values that the first matching pixel replaces through min and max. With no match they
  // stay at 1 << 30 and -1, which can satisfy a comparison of columns by accident, so the count
  // should be checked as well.
  int left = 1 << 30, right = -1;
};

Coverage Cover(SDL_Surface* surface, const std::function<bool(Rgb)>& test) {
  Coverage c;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (test(PixelAt(surface, x, y))) {
        ++c.count;
        c.left = std::min(c.left, x);
        c.right = std::max(c.right, x);
      }
  return c;
}

// The low limits on the other channels keep white text out, while dim edge pixels below 120 are
// simply not counted.
bool Reddish(Rgb c) { return c.r > 120 && c.g < 40 && c.b < 40; }
bool Bluish(Rgb c) { return c.b > 120 && c.r < 40 && c.g < 40; }
// Sums the channels, so any colour can pass: a grey of 67 gives 201 and counts, one of 66 gives
// 198 and does not.
bool Lit(Rgb c) { return c.r + c.g + c.b > 200; }

class TextDrawingTest : public OffscreenTest {
 protected:
  // Each call makes a new canvas, so earlier texts keep being drawn until their canvas is
  // destroyed. The text fills its canvas, which lets the alignment alone decide where the block
  // lands. The returned pointer belongs to its object and must not be deleted.
  Text* AddText(const std::string& content, Alignment alignment = Alignment::MiddleCenter) {
    GameObject* canvas = engine_.CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* object = engine_.CreateObject("text", &canvas->GetTransform());
    object->AddComponent<RectTransform>()->Stretch();
    auto* text = object->AddComponent<Text>();
    text->text = content;
    text->fontSize = 40;
    text->alignment = alignment;
    return text;
  }
};

TEST_F(TextDrawingTest, RichTextRunsDrawInTheirColoursInOrder) {
  AddText("<color=#FF0000>Hi</color> <color=#0000FF>yo</color>");
  const auto pixels = Drawn();
  const Coverage red = Cover(pixels.get(), Reddish), blue = Cover(pixels.get(), Bluish);
  EXPECT_GT(red.count, 50);
  EXPECT_GT(blue.count, 50);
  // The last red column lies before the first blue one, which shows both the order and that the
  // runs don't overlap.
  EXPECT_LT(red.right, blue.left);
}

TEST_F(TextDrawingTest, AlignmentPlacesTheBlock) {
  Text* text = AddText("Hi", Alignment::MiddleLeft);
  const Coverage left = Cover(Drawn().get(), Lit);
  text->alignment = Alignment::MiddleRight;
  const Coverage right = Cover(Drawn().get(), Lit);
  // Without any pixels the right column would be -1 and pass the next check.
  ASSERT_GT(left.count, 0);
  EXPECT_LT(left.right, 100);
  EXPECT_GT(right.left, 100);
}

TEST_F(TextDrawingTest, TextFadesWithItsColour) {
  Text* text = AddText("Hi");
  text->color = Color::White();
  const Coverage full = Cover(Drawn().get(), [](Rgb c) { return c.r > 200; });
  // White at 0.3 over a dark ground gives about 77, well under the limit of 200 that full white
  // passes.
  text->color = Color{1, 1, 1, 0.3f};
  const Coverage faded = Cover(Drawn().get(), [](Rgb c) { return c.r > 200; });
  EXPECT_GT(full.count, 50);
  EXPECT_EQ(faded.count, 0);
}

TEST_F(TextDrawingTest, LinesStackDownwards) {
  Text* text = AddText("Hi", Alignment::UpperLeft);
  const Coverage one = Cover(Drawn().get(), Lit);
  text->text = "Hi\nHi\nHi";
  int lowest = 0;
  const auto pixels = Drawn();
  // Rows are visited from the top, so the last assignment leaves the lowest lit row.
  for (int y = 0; y < pixels->h; ++y)
    for (int x = 0; x < pixels->w; ++x)
      if (Lit(PixelAt(pixels.get(), x, y))) lowest = y;
  // Three equal lines should give about three times the pixels; asking for more than twice leaves
  // room for differences in smoothing.
  EXPECT_GT(Cover(pixels.get(), Lit).count, 2 * one.count);
  EXPECT_GT(lowest, 100);
}

TEST_F(TextDrawingTest, CharactersTheFontLacksComeFromAFallbackFont) {
  AddText("猫");
  EXPECT_GT(Cover(Drawn().get(), Lit).count, 50);
}

TEST_F(TextDrawingTest, RightToLeftScriptsAreShapedAndDrawn) {
  AddText("مرحبا");
  EXPECT_GT(Cover(Drawn().get(), Lit).count, 50);
}

// Texts stored in display order (the built-in Hebrew and Arabic rows) are drawn as stored when
// the text lays out nothing right to left: not reversed a second time.
TEST_F(TextDrawingTest, WithoutRightToLeftLayoutCharactersAreDrawnInTheOrderStored) {
  auto picture = [&](const std::string& content, bool layoutRightToLeft) {
    Text* text = AddText(content);
    text->layoutRightToLeft = layoutRightToLeft;
    // The frame has to be drawn before the canvas is destroyed, and its pixels are copied out so
    // that pictures can be compared as plain vectors.
    SurfacePtr drawn = Drawn();
    // Destroys the canvas, the text's parent, so that the next picture shows only its own text.
    engine_.Destroy(&text->GetGameObject().GetTransform().Parent()->GetGameObject());
    std::vector<Rgb> pixels;
    for (int y = 0; y < drawn->h; ++y)
      for (int x = 0; x < drawn->w; ++x) pixels.push_back(PixelAt(drawn.get(), x, y));
    return pixels;
  };
  // The second string is the first reversed. Laid out right to left, its leading question mark
  // lands rightmost and its last letter leftmost, which is the order the first string stores from
  // left to right.
  const std::string stored = "\u05D0\u05D1\u05D2?", logical = "?\u05D2\u05D1\u05D0";  // "אבג?" and "?גבא"
  const auto asStored = picture(stored, false);
  EXPECT_EQ(asStored, picture(logical, true)) << "drawn as the right-to-left layout of its logical order";
  EXPECT_NE(asStored, picture(stored, true)) << "the layout would reverse it";
  EXPECT_GT(std::count_if(asStored.begin(), asStored.end(), Lit), 50);
}

TEST_F(TextDrawingTest, RenderedStretchesAreReused) {
  AddText("Hello");
  video_->Draw();
  // Taken after the first frame; a second frame with unchanged text must not add to it. The check
  // that it is above zero rules out a counter that never moves.
  const int renders = video_->Texts().Renders();
  video_->Draw();
  EXPECT_GT(renders, 0);
  EXPECT_EQ(video_->Texts().Renders(), renders);
}

TEST(FontFinderTest, FindsTheDefaultFamilyAndAFontForMissingCharacters) {
  FontFinder finder;
  // An empty family name asks for the default one; the two flags are left off for the regular
  // face.
  const auto regular = finder.Find("", false, false);
  ASSERT_TRUE(regular);
  EXPECT_NE(regular->file.find("NotoSans"), std::string::npos) << regular->file;
  const auto cjk = finder.FindCovering(U'猫', "", false, false);
  ASSERT_TRUE(cjk);
  EXPECT_NE(cjk->file.find("CJK"), std::string::npos) << cjk->file;
  EXPECT_FALSE(finder.FindCovering(0x10FFFD, "", false, false));  // a private-use point no font has
}

TEST(TextScriptsTest, DecodesUtf8AndRejectsBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9猫"), U"aé猫");
  // The byte announces a second one that never comes and gives a single replacement character.
  EXPECT_EQ(DecodeUtf8("\xC3"), U"\uFFFD");
  // A three-byte sequence cut after two bytes gives one replacement for each byte, not one for the
  // whole sequence.
  EXPECT_EQ(DecodeUtf8("\xE7\x8C"), U"\uFFFD\uFFFD");
  std::string encoded;
  for (char32_t c : U"aé猫😀") AppendUtf8(encoded, c);
  // The loop encodes the terminating zero too, so the five code points include it.
  EXPECT_EQ(DecodeUtf8(encoded), std::u32string(U"aé猫😀", 5));  // NOLINT(bugprone-string-constructor)
}

TEST(TextScriptsTest, ScriptsAndDirections) {
  EXPECT_STREQ(ScriptOf(U'a').code, "Latn");
  EXPECT_STREQ(ScriptOf(U'م').code, "Arab");
  EXPECT_TRUE(ScriptOf(U'م').rightToLeft);
  EXPECT_STREQ(ScriptOf(U'猫').code, "Hani");
  // Spaces and digits are shared between scripts, so they report none. The code is then a null
  // pointer, which callers must check before reading it as a string.
  EXPECT_EQ(ScriptOf(U' ').code, nullptr);
  EXPECT_EQ(ScriptOf(U'7').code, nullptr);
}

using D = StretchDirection;

struct OrderCase {
  std::vector<D> directions;
  // Indices into the directions, listed from left to right as drawn: {2, 1, 0} puts the last
  // stretch leftmost.
  std::vector<std::size_t> order;
};

// GoogleTest finds this by its name and argument type and uses it to show a case, so {0, 3, 2, 1,
// 4} prints as 03214.
void PrintTo(const OrderCase& c, std::ostream* out) {
  for (std::size_t i : c.order) *out << i;
}

class VisualOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VisualOrderTest, ReordersStretchesAgainstTheLine) {
  // In the third case the line runs left to right; the neutral stretch 2 between two right-to-left
  // ones turns with them, giving 3, 2, 1, while the trailing neutral 4 follows the line. In the
  // fourth the line runs right to left, so stretch 0 goes rightmost and 1, 2, 3 keep their order
  // to its left.
  EXPECT_EQ(VisualOrder(GetParam().directions), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisualOrderTest,
    ::testing::Values(OrderCase{{D::LeftToRight, D::Neutral, D::LeftToRight}, {0, 1, 2}},
                      OrderCase{{D::RightToLeft, D::Neutral, D::RightToLeft}, {2, 1, 0}},
                      // Two right-to-left words inside a left-to-right line swap, the trailing space stays.
                      OrderCase{{D::LeftToRight, D::RightToLeft, D::Neutral, D::RightToLeft, D::Neutral},
                                {0, 3, 2, 1, 4}},
                      // A left-to-right word inside a right-to-left line keeps its own reading order.
                      OrderCase{{D::RightToLeft, D::LeftToRight, D::Neutral, D::LeftToRight}, {1, 2, 3, 0}},
                      OrderCase{{D::Neutral, D::Neutral}, {0, 1}}));

}  // namespace
}  // namespace qe
