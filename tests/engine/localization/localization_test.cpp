/*
 * Checks how Localization keeps the current language as a pair of name and code taken from a
 * registered list. The fixture registers six languages, two of which share the name Hebrew, and
 * adds a listener that counts changes and notes the pair it reads. The tests then set the language
 * by name or by code and compare the pair, the listener's record and the log.
 */
#include "engine/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace qe {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    localization.SetLanguages({{"en", "English"},
                               {"iw", "Hebrew"},
                               {"he", "Hebrew"},
                               {"pt", "Portuguese"},
                               {"pt-BR", "Portuguese-Brazil"},
                               {"ja", "Japanese"}});
    // The listener reads the language back from inside the notice, so `seen` shows whether name
    // and code are both up to date by the time listeners run.
    localization.onLanguageChanged.Add([this] {
      ++changes;
      seen.push_back(localization.CurrentLanguage() + "/" + localization.CurrentLanguageCode());
    });
  }
  Localization localization;
  int changes = 0;
  std::vector<std::string> seen;  // name/code as listeners see them
};

TEST(LocalizationDefaults, EnglishUntilSet) {
  Localization localization;
  EXPECT_EQ(localization.CurrentLanguage(), "English");
  EXPECT_EQ(localization.CurrentLanguageCode(), "en");
  EXPECT_TRUE(localization.Languages().empty());
}

TEST_F(LocalizationTest, NamesAreComparedWithoutCase) {
  EXPECT_TRUE(localization.HasLanguage("japanese"));
  EXPECT_TRUE(localization.HasLanguage("PORTUGUESE-BRAZIL"));
  // "Portuguese-" extends one listed name and begins another, so a prefix match in either
  // direction would fail here.
  EXPECT_FALSE(localization.HasLanguage("Portuguese-"));
  EXPECT_FALSE(localization.HasLanguage(""));
  EXPECT_EQ(localization.CodeOf("portuguese-brazil"), "pt-BR");
  EXPECT_EQ(localization.CodeOf("Hebrew"), "iw");  // the first code of a shared name
  EXPECT_EQ(localization.CodeOf("Klingon"), "");
}

TEST_F(LocalizationTest, SettingTheNameSetsItsCodeAndTheCodeItsName) {
  struct Case {
    bool byName;
    std::string given, name, code;
  };
  // All cases run on one object in this order, so each starts from the language the one before it
  // left. Going from "Hebrew" to "he" has to change the code while the name stays the same.
  const Case cases[] = {
      {true, "japanese", "Japanese", "ja"},  // the list's spelling, not the caller's
      {true, "Hebrew", "Hebrew", "iw"},
      {false, "he", "Hebrew", "he"},  // a code keeps itself, though "iw" is first for the name
      {false, "pt-BR", "Portuguese-Brazil", "pt-BR"},
      {false, "pt", "Portuguese", "pt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    if (c.byName)
      localization.SetCurrentLanguage(c.given);
    else
      localization.SetCurrentLanguageCode(c.given);
    EXPECT_EQ(localization.CurrentLanguage(), c.name);
    EXPECT_EQ(localization.CurrentLanguageCode(), c.code);
  }
}

TEST_F(LocalizationTest, TheNoticeFiresOnceForEveryChangeAndSeesTheNewLanguage) {
  localization.SetCurrentLanguage("Japanese");
  localization.SetCurrentLanguage("JAPANESE");  // no change
  localization.SetCurrentLanguageCode("ja");    // no change
  localization.SetCurrentLanguageCode("pt-BR");
  localization.SetCurrentLanguage("English");
  // Five calls, three changes: English to Japanese, to Portuguese-Brazil, and back to English.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"Japanese/ja", "Portuguese-Brazil/pt-BR", "English/en"}));
}

TEST_F(LocalizationTest, AnUnknownNameOrCodeIsLoggedOnceAndChangesNothing) {
  localization.SetCurrentLanguageCode("ja");
  // Choosing "ja" above has already fired one notice, so the count restarts before the refused
  // calls.
  changes = 0;
  LogCapture log;
  localization.SetCurrentLanguage("Klingon");
  localization.SetCurrentLanguageCode("pt-br");  // codes are exact
  localization.SetCurrentLanguageCode("");
  // One line for each of the three refused calls.
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains("Klingon"));
  EXPECT_TRUE(log.Contains("pt-br"));
  EXPECT_EQ(localization.CurrentLanguage(), "Japanese");
  EXPECT_EQ(localization.CurrentLanguageCode(), "ja");
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace qe
