/*
 * Checks that TextTables finds a JSON table by its file stem in the added folders and answers from
 * the row of the current language, or from the fallback row when that language has none. Rows are
 * keyed either by code or by lower-case language name, and hold either a plain text or a record of
 * named texts. Most tests use small tables written to a temporary folder; the last ones read the
 * tables in the source tree and the language list that Localization is filled from.
 */
#include "engine/localization/text_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/localization/language_list.h"
#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"

namespace qe {
namespace {

using qe::testing::TempFolder;
using qe::testing::WriteFile;

// Built from the source directory given at compile time, so the tests don't depend on the working
// directory.
std::filesystem::path ShippedTables() { return std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "localization"; }

class TextTablesTest : public ::testing::Test {
 protected:
  TextTablesTest() {
    engine.System<Localization>().SetLanguages({{"en", "English"},
                                                {"pt", "Portuguese"},
                                                {"pt-BR", "Portuguese-Brazil"},
                                                {"zh", "Chinese-Simplified"},
                                                {"zh-TW", "Chinese-Traditional"},
                                                {"fi", "Finnish"}});
    WriteFile(folder / "title.json", R"({"format": 1, "name": "title", "owner": "Test", "key": "code",
      "fallback": "en", "rows": {"en": "Leave?", "pt": "Sair?", "pt-BR": "Sair agora?", "zh": "离开?",
      "zh-TW": "離開?"}})");
    // The tests ask for this table by its stem, "by-name", although its "name" field says
    // "byName". The second row has an empty "bye", which must be told apart from a missing one.
    WriteFile(folder / "by-name.json", R"({"format": 1, "name": "byName", "owner": "Test", "key": "language-name",
      "fallback": "english", "rows": {"english": {"hello": "Hello", "bye": "Bye"},
      "portuguese-brazil": {"hello": "Olá", "bye": ""}}})");
    tables.AddFolder(folder.Path());
  }
  void Speak(const char* code) { engine.System<Localization>().SetCurrentLanguageCode(code); }

  Engine engine;
  // Taken from `engine`, so it must stay declared after it.
  TextTables& tables = engine.System<TextTables>();
  TempFolder folder;
};

TEST_F(TextTablesTest, ACodeKeyedTableAnswersInTheCurrentCodeElseItsFallback) {
  // Finnish is a listed language without a row in this table, so it gets the "en" text. The
  // regional codes have rows of their own and must not be answered with the text of "pt" or "zh".
  const std::pair<const char*, const char*> cases[] = {
      {"pt-BR", "Sair agora?"}, {"pt", "Sair?"},  {"zh-TW", "離開?"},
      {"zh", "离开?"},          {"fi", "Leave?"}, {"en", "Leave?"},
  };
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(code);
    Speak(code);
    EXPECT_EQ(tables.Text("title"), text);
  }
}

TEST_F(TextTablesTest, ANameKeyedTableAnswersInTheLowerCaseNameElseItsFallback) {
  // This code belongs to the name "Portuguese-Brazil", which is put in lower case to find the row
  // "portuguese-brazil".
  Speak("pt-BR");
  EXPECT_EQ(tables.Text("by-name", "hello"), "Olá");
  EXPECT_EQ(tables.Text("by-name", "bye"), "");  // an empty text is a text: the caller decides
  // There is no "finnish" row, so the "english" record answers.
  Speak("fi");
  EXPECT_EQ(tables.Text("by-name", "hello"), "Hello");
  EXPECT_EQ(tables.Text("by-name", "nothing"), "");
  EXPECT_EQ(tables.Text("by-name"), "");  // records have no plain text
}

TEST_F(TextTablesTest, AMissingOrRefusedTableIsLoggedOnceAndReadsAsNothing) {
  // Each case needs a stem of its own: what came of reading a table is remembered, so a reused
  // stem would give the earlier result and log nothing.
  struct Case {
    const char* stem;
    const char* contents;  // null: no file
    const char* logged;
  };
  const Case cases[] = {
      {"absent", nullptr, "Text table 'absent' not found"},
      {"later-format", R"({"format": 2, "key": "code", "fallback": "en", "rows": {"en": "x"}})",
       "format 2 isn't known (this reader knows format 1)"},
      {"no-format", R"({"key": "code", "fallback": "en", "rows": {"en": "x"}})", "has no \"format\""},
      {"odd-key", R"({"format": 1, "key": "country", "fallback": "en", "rows": {"en": "x"}})",
       "\"key\" is 'country', not \"code\" or \"language-name\""},
      {"no-fallback", R"({"format": 1, "key": "code", "fallback": "en", "rows": {"de": "x"}})",
       "the fallback row 'en' is missing"},
      {"mixed-rows", R"({"format": 1, "key": "code", "fallback": "en", "rows": {"en": "x", "de": {"a": "y"}}})",
       "differs in shape from the first row"},
      {"number-row", R"({"format": 1, "key": "code", "fallback": "en", "rows": {"en": 3}})",
       "row 'en' is neither a text nor a record"},
      {"broken", R"({"format": 1, "key": )", "malformed JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    // The folder was added in the fixture's constructor, before this file exists. The table is
    // found all the same because it is looked up when first asked for.
    if (c.contents) WriteFile(folder / (std::string(c.stem) + ".json"), c.contents);
    LogCapture log;
    EXPECT_EQ(tables.Text(c.stem), "");
    // The second call must find the remembered failure and add no line to the log.
    EXPECT_EQ(tables.Text(c.stem), "");
    // An ASSERT, because the next line reads the first log line and must not run on an empty log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(c.logged), std::string::npos) << log.Lines()[0];
  }
}

TEST_F(TextTablesTest, EarlierFoldersWin) {
  TempFolder later;
  // Both folders hold a "title.json", and the one added first answers. The second file exists only
  // in the later folder, which shows that the search goes on when an earlier folder has no such
  // table.
  WriteFile(later / "title.json", R"({"format": 1, "key": "code", "fallback": "en", "rows": {"en": "Other"}})");
  WriteFile(later / "only-later.json", R"({"format": 1, "key": "code", "fallback": "en", "rows": {"en": "Found"}})");
  tables.AddFolder(later.Path());
  EXPECT_EQ(tables.Text("title"), "Leave?");
  EXPECT_EQ(tables.Text("only-later"), "Found");
}

// The game's own tables all read, and follow the language as the game's texts expect.
TEST(ShippedTextTables, EveryTableReadsAndFollowsTheLanguage) {
  Engine engine;
  auto languages = ReadLanguageList(ShippedTables() / "languages.json");
  // The list may only be dereferenced when reading succeeded; on failure the result carries a
  // message instead.
  ASSERT_TRUE(languages) << languages.Message();
  engine.System<Localization>().SetLanguages(*languages);
  auto& tables = engine.System<TextTables>();
  tables.AddFolder(ShippedTables());
  LogCapture log;
  for (const auto& entry : std::filesystem::directory_iterator(ShippedTables())) {
    const std::string stem = entry.path().stem().string();
    // The language list lies in the same folder but isn't a text table: its rows are an array of
    // code and name pairs.
    if (stem != "languages") {
      EXPECT_NE(tables.Table(stem), nullptr) << stem;
    }
  }
  // The text after << is evaluated only when the expectation fails, and then there is a first line
  // to show.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];

  auto& localization = engine.System<Localization>();
  localization.SetCurrentLanguageCode("fil");  // only the featured label has a "fil" row
  EXPECT_EQ(tables.Text("shelf-open"), "Open");
  EXPECT_EQ(tables.Text("shelf-featured"), "Inirekomenda");
  localization.SetCurrentLanguage("French");
  EXPECT_EQ(tables.Text("shelf-open"), "Ouvrir");
  // Hebrew's first code is "iw", the tables' rows are "he": chosen by name it still reads Hebrew.
  localization.SetCurrentLanguage("Hebrew");
  ASSERT_EQ(localization.CurrentLanguageCode(), "iw");
  localization.SetCurrentLanguageCode("he");
  // The text read under "he" is the reference for the name lookup below. Comparing it with the
  // English question as well keeps the test from passing when both reads land on the fallback row.
  const std::string hebrew = tables.Text("quit-game-title");
  localization.SetCurrentLanguage("Hebrew");
  EXPECT_EQ(tables.Text("quit-game-title"), hebrew);
  EXPECT_NE(hebrew, "Do you want to leave the app?");
  const std::string french = tables.Text("notification-texts", "later-message");
  localization.SetCurrentLanguage("English");
  EXPECT_EQ(tables.Text("notification-texts", "later-message"), "Nuvo Tam and his friends are waiting for you");
  EXPECT_NE(french, tables.Text("notification-texts", "later-message"));
}

TEST(LanguageList, KeepsTheFileOrderAndRefusesRowsWithoutCodeOrName) {
  auto shipped = ReadLanguageList(ShippedTables() / "languages.json");
  ASSERT_TRUE(shipped) << shipped.Message();
  // The count and the first and last entries pin the shipped list, so adding, removing or
  // reordering languages there means changing these values too.
  ASSERT_EQ(shipped->size(), 43u);
  EXPECT_EQ(shipped->front().code, "ar");
  EXPECT_EQ(shipped->back().name, "Hungarian");

  TempFolder folder;
  // Rows are counted from 0 in the message, so the second one, which lacks a name, is "row 1".
  WriteFile(folder / "languages.json", R"({"format": 1, "rows": [{"code": "en", "name": "English"}, {"code": "de"}]})");
  auto refused = ReadLanguageList(folder / "languages.json");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.Message().find("row 1 needs a \"code\" and a \"name\""), std::string::npos) << refused.Message();
  // An unknown format is refused even though there are no rows to misread.
  WriteFile(folder / "languages.json", R"({"format": 2, "rows": []})");
  EXPECT_FALSE(ReadLanguageList(folder / "languages.json"));
}

}  // namespace
}  // namespace qe
