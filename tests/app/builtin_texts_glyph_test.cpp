// Every text of the game's built-in tables can be drawn: for each character, the font fallback chain
// the text painter uses finds a font, and that font really has the glyph.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/video/font_finder.h"

namespace quillory {
namespace {

// The tables are read from the source tree, so the test does not depend on the working directory.
std::filesystem::path TablesFolder() { return std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "localization"; }

// Every text below a table's "rows", whatever their shape (texts, records of texts, lists of records).
void CollectTexts(const nlohmann::json& value, std::vector<std::string>& texts) {
  // Walks down until it meets strings. Looping over a JSON object yields its values, so keys are
  // not collected, and numbers, booleans and nulls are passed over.
  if (value.is_string())
    texts.push_back(value.get<std::string>());
  else if (value.is_object() || value.is_array())
    for (const auto& item : value) CollectTexts(item, texts);
}

// Expects well-formed UTF-8. The lead byte tells how many bytes follow, and each of those adds six
// bits. For the bytes C3 A9, extra is 1, the lead keeps 0xC3 & 0x1F = 3, and (3 << 6) | 0x29 gives
// 0xE9, which is é.
std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// Characters that need no glyph of their own: spaces, joiners and direction marks.
bool NeedsNoGlyph(char32_t c) {
  return c == U' ' || c == U'\n' || c == U'\u00A0' || c == U'\u200B' || c == U'\u200C' || c == U'\u200D' ||
         c == U'\u200E' || c == U'\u200F';
}

class BuiltinTextsTest : public ::testing::Test {
 protected:
  // SDL_ttf is started once for the whole suite, while fonts are closed after each test, so no
  // font is still open when TTF_Quit runs.
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  bool FontHasGlyph(const qe::FontFace& face, char32_t c) {
    // Opens each face once and keeps it for the later characters. A face that fails to open is
    // kept as null, so it is not tried again and counts as having no glyph.
    auto it = opened_.find(face);
    if (it == opened_.end()) it = opened_.emplace(face, TTF_OpenFontIndex(face.file.c_str(), 24, face.index)).first;
    return it->second && TTF_GlyphIsProvided32(it->second, c);
  }
  void TearDown() override {
    for (auto& [face, font] : opened_)
      if (font) TTF_CloseFont(font);
  }

  qe::FontFinder fonts;
  std::map<qe::FontFace, TTF_Font*> opened_;
};

TEST_F(BuiltinTextsTest, EveryCharacterOfEveryRowHasAGlyph) {
  int tables = 0, texts = 0;
  std::vector<std::string> missing;
  for (const auto& entry : std::filesystem::directory_iterator(TablesFolder())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const auto table = nlohmann::json::parse(in);
    ASSERT_TRUE(table.contains("rows")) << entry.path().filename();
    std::vector<std::string> rows;
    CollectTexts(table["rows"], rows);
    ++tables;
    for (const std::string& text : rows) {
      ++texts;
      for (char32_t c : DecodeUtf8(text)) {
        if (NeedsNoGlyph(c)) continue;
        // The finder's answer is checked against the opened font, so a face that is named but
        // lacks the glyph is reported as well.
        const auto face = fonts.FindCovering(c, "", false, false);
        if (!face || !FontHasGlyph(*face, c))
          missing.push_back(entry.path().filename().string() + ": U+" + std::to_string(static_cast<unsigned>(c)) +
                            " in \"" + text + "\"");
      }
    }
  }
  // Without these minimums, an empty folder or tables without texts would pass with nothing
  // checked.
  EXPECT_GE(tables, 3);
  EXPECT_GT(texts, 100);
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(missing.empty()) << missing.size() << " characters have no glyph, first: " << missing.front();
}

// U+F0001 lies in a private use plane, where Unicode assigns no characters. Either the finder
// returns no face or the glyph check turns it down; both count.
TEST_F(BuiltinTextsTest, TheCheckNoticesACharacterNoFontHas) {
  const char32_t privateUse = U'\U000F0001';
  const auto face = fonts.FindCovering(privateUse, "", false, false);
  EXPECT_FALSE(face && FontHasGlyph(*face, privateUse));
}

}  // namespace
}  // namespace quillory
