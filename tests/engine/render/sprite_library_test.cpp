/*
 * Checks how picture files become sprites: two parsers read a size from SVG text or PNG bytes, and
 * the library finds files by name and turns their pixels into world units. The parser tests pass
 * strings straight in, while the library tests read the fixtures folder or files written to a
 * temporary one. A refusal is an empty optional from a parser and a null sprite with a log line
 * from the library, so the tests that care about the wording keep a log capture beside the
 * library.
 */
#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/png_size.h"
#include "engine/render/svg_size.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"

namespace qe {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUILLORY_SOURCE_DIR) / "tests/engine/render/fixtures";

struct SvgCase {
  const char* name;
  const char* document;
  // Empty when the document must yield no size.
  std::optional<Vec2> size;
};

class SvgSizes : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizes, ComeFromTheRootElement) {
  const auto size = SvgSize(GetParam().document);
  // Comparing presence first, with ASSERT, keeps the code below from reading an empty optional
  // when only one side has a size.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  if (!size) return;
  EXPECT_NEAR(size->x, GetParam().size->x, 1e-3);
  EXPECT_NEAR(size->y, GetParam().size->y, 1e-3);
}

// Units follow CSS pixels, 96 to the inch: 1in is 96, and 72pt is 72 / 72 * 96 = 96. A lone width
// of 60 with a 30 x 20 view box gives a height of 60 * 20 / 30 = 40. A view box's size is its last
// two numbers, so an origin of -5 -5 changes nothing. In the prolog case the svg inside the
// comment has to be skipped, or the answer would be 1 x 1 and not 12 x 34.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizes,
    ::testing::Values(SvgCase{"WidthAndHeight", R"(<svg width="240" height="100"/>)", Vec2{240, 100}},
                      SvgCase{"WidthAndHeightWinOverViewBox", R"(<svg viewBox="0 0 10 10" height='50px' width='80px'>)",
                              Vec2{80, 50}},
                      SvgCase{"ViewBoxAlone", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 2400 1000">)",
                              Vec2{2400, 1000}},
                      SvgCase{"ViewBoxWithCommas", R"(<svg viewBox="0,0,300,150">)", Vec2{300, 150}},
                      SvgCase{"PercentFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 30 20">)",
                              Vec2{30, 20}},
                      SvgCase{"OneSideTakesTheViewBoxAspect", R"(<svg width="60" viewBox="0 0 30 20">)", Vec2{60, 40}},
                      SvgCase{"AbsoluteUnits", R"(<svg width="1in" height="72pt">)", Vec2{96, 96}},
                      SvgCase{"PrologCommentAndDoctype",
                              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
                              "<!DOCTYPE svg [ <!ENTITY e \"x\"> ]>\n<svg:svg\n  width=\"12\"\n  height=\"34\">",
                              Vec2{12, 34}},
                      SvgCase{"NoSize", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)",
                              std::nullopt},
                      SvgCase{"ZeroViewBox", R"(<svg viewBox="0 0 0 10">)", std::nullopt},
                      SvgCase{"NotAnSvg", R"(<html width="10" height="10">)", std::nullopt},
                      SvgCase{"UnclosedAttribute", R"(<svg width="10 height="10>)", std::nullopt},
                      SvgCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngSizeTest, ReadsTheHeaderAndRefusesOtherBytes) {
  // The length of 24 is spelled out because the bytes include zeros, where a plain C string would
  // end. The last eight bytes are width and height, high byte first: 01 2c is 256 + 44 = 300, and
  // 50 is 80.
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x50", 24);
  EXPECT_EQ(PngSize(header), (Vec2{300, 80}));
  // One byte short, so the height is incomplete.
  EXPECT_EQ(PngSize(header.substr(0, 23)), std::nullopt);
  std::string notPng = header;
  // Spoils the signature alone; the size bytes are still intact, so the refusal can come only from
  // the signature check.
  notPng[1] = 'J';
  EXPECT_EQ(PngSize(notPng), std::nullopt);
  // A well-formed header with a width of zero counts as having no size.
  EXPECT_EQ(PngSize(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x50", 24)), std::nullopt);
}

class SpriteLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { library.AddAssetFolder(kFixtures); }
  // Declared before the library and already capturing when SetUp adds the folder, so lines logged
  // while the folder is taken in are kept too. The duplicate test depends on this.
  LogCapture log;
  SpriteLibrary library;
};

TEST_F(SpriteLibraryTest, SizesAreArtPixelsAtOneHundredPerWorldUnit) {
  const SpriteRef ball = library.Get("ball");  // art/items/ball.svg, width 150 height 120
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->name, "ball");
  // 150 / 100 = 1.5 and 120 / 100 = 1.2, compared with a tolerance because neither is exact in
  // binary.
  EXPECT_NEAR(ball->size.x, 1.5f, 1e-5);
  EXPECT_NEAR(ball->size.y, 1.2f, 1e-5);
  // The pivot isn't scaled with the picture: it stays 0.5, 0.5 though the sprite is 1.5 x 1.2
  // units.
  EXPECT_EQ(ball->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_NE(ball->path.find("ball.svg"), std::string::npos);

  const SpriteRef background = library.Get("game-bg-sea");  // viewBox only: 2400 x 1000
  ASSERT_TRUE(background);
  EXPECT_EQ(background->size, (Vec2{24, 10}));

  const SpriteRef star = library.Get("star");  // a 64 x 32 PNG
  ASSERT_TRUE(star);
  EXPECT_NEAR(star->size.x, 0.64f, 1e-5);
  EXPECT_NEAR(star->size.y, 0.32f, 1e-5);
  EXPECT_EQ(library.Get("ball"), ball);  // loaded once, shared after
}

TEST_F(SpriteLibraryTest, UnknownAndUnreadableNamesYieldNull) {
  EXPECT_FALSE(library.Has("buton-next"));
  EXPECT_EQ(library.Get("buton-next"), nullptr);
  // Has answers for the name alone: a file that exists but can't be read is still known, and only
  // Get finds out.
  EXPECT_TRUE(library.Has("no-size"));
  EXPECT_EQ(library.Get("no-size"), nullptr);
  // Both names are asked for again, so a failure reported on every request would push the count
  // below past two.
  EXPECT_EQ(library.Get("no-size"), nullptr);
  EXPECT_EQ(library.Get("buton-next"), nullptr);
  // Each name is reported once, the refused file with what is wrong with it.
  std::vector<std::string> reports;
  // The duplicate among the fixtures was logged during SetUp and has nothing to do with these
  // names, so its line is left out.
  for (const auto& line : log.Lines())
    if (line.find("has two files") == std::string::npos) reports.push_back(line);
  // ASSERT, because the lines below index into the list.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], "Sprite 'buton-next' not found");
  // The start and the end are checked apart because the folder part of the path between them
  // depends on where the sources lie.
  EXPECT_TRUE(reports[1].starts_with("Sprite 'no-size' couldn't be loaded: ")) << reports[1];
  EXPECT_TRUE(reports[1].ends_with("no-size.svg: no picture size could be read")) << reports[1];
}

// Pictures that can't be what the game draws are refused with what is wrong, before any raster is
// made of them: an absurd declared size would take gigabytes, a cut file would be drawn in part.
TEST(SpriteLibraryLimitsTest, AbsurdSizesAndCutDocumentsAreRefused) {
  const testing::TempFolder folder;
  // The stream is a temporary that closes at the end of the statement, so each file is complete on
  // disk before the library reads it.
  const auto write = [&](const char* name, const std::string& text) { std::ofstream(folder / name) << text; };
  const std::string ring = R"(<circle cx="5" cy="5" r="4"/>)";
  write("huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000">)" + ring + "</svg>");
  // One pixel over the limit on one side only. Together with the 8192 of largest.svg it pins the
  // limit as inclusive and as applying to each side by itself.
  write("tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="8193">)" + ring + "</svg>");
  write("cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5")");
  // The newlines after the closing tag must not make the document look cut short.
  write("largest.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8192" height="10">)" + ring + "</svg>\n\n");
  // Here the closing tag carries a namespace prefix, which the check for a complete document has
  // to accept as well.
  write("prefixed.svg", R"(<s:svg xmlns:s="http://www.w3.org/2000/svg" width="10" height="10"></s:svg>)");
  SpriteLibrary library;
  library.AddFolder(folder.Path());
  LogCapture log;
  // The order of these names fixes the order of the log lines, which are checked by index below.
  for (const char* refused : {"huge", "tall", "cut"}) EXPECT_EQ(library.Get(refused), nullptr) << refused;
  EXPECT_NE(library.Get("largest"), nullptr);
  EXPECT_NE(library.Get("prefixed"), nullptr);
  // The two accepted files must add no line of their own.
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Lines()[0].ends_with("huge.svg: declares 100000 x 100000 pixels, more than 8192 on a side"))
      << log.Lines()[0];
  EXPECT_TRUE(log.Lines()[1].ends_with("tall.svg: declares 10 x 8193 pixels, more than 8192 on a side"));
  EXPECT_TRUE(log.Lines()[2].ends_with("cut.svg: the SVG document is cut short (it doesn't end with </svg>)"));
}

TEST_F(SpriteLibraryTest, ADuplicateNameKeepsTheFirstFileAndIsReported) {
  // Nothing has been requested yet, so this line comes from adding the folder in SetUp.
  EXPECT_TRUE(log.Contains("Sprite 'twin' has two files"));
  const SpriteRef twin = library.Get("twin");
  ASSERT_TRUE(twin);
  EXPECT_NE(twin->path.find("icons/twin.png"), std::string::npos);
}

TEST_F(SpriteLibraryTest, SpritesMadeInCodeAndTheResolver) {
  // Add hands back a reference to the sprite, which lets the checks below compare identity and not
  // just equal values.
  const SpriteRef made = library.Add(MakeSprite("ball", {3, 3}, {0, 0}));
  EXPECT_EQ(library.Get("ball"), made);  // takes the place of the file
  library.Add(MakeSprite("dot", {0.1f, 0.1f}));
  // The resolver gives the same answers as Get, sprites made in code and null for unknown names
  // included.
  const auto resolve = library.Resolver();
  EXPECT_EQ(resolve("ball"), made);
  ASSERT_TRUE(resolve("dot"));
  EXPECT_EQ(resolve("dot")->size, (Vec2{0.1f, 0.1f}));
  EXPECT_EQ(resolve("nothing-of-that-name"), nullptr);
}

TEST(SpriteLibrarySystem, IsReachableFromTheEngine) {
  Engine engine;
  SpriteLibrary& library = engine.System<SpriteLibrary>();
  // Comparing addresses shows that the engine keeps one library, so a folder added through one
  // reference is seen by later callers.
  EXPECT_EQ(&engine.System<SpriteLibrary>(), &library);
  library.AddAssetFolder(kFixtures);
  EXPECT_TRUE(library.Get("star"));
  const SpriteRef solid = library.Get(kSolidWhite);  // always there, with no file behind it
  ASSERT_TRUE(solid);
  EXPECT_TRUE(solid->solid);
  EXPECT_EQ(solid->size, (Vec2{1, 1}));
}

}  // namespace
}  // namespace qe
