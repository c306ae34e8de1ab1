/*
 * Checks the steps from the system's settings to the game's language. DeviceLocale picks a locale
 * out of the environment, CultureCode rewrites it as a culture code, and DescribeCulture adds the
 * three-letter names and the matching name from the list. ReadDeviceLanguage joins these steps and
 * lets an override go before the environment.
 */
#include "platform/device_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quillory::platform {
namespace {

// A few rows of the game's list, enough for every rule.
const std::vector<qe::Language> kLanguages = {
    {"en", "English"},
    {"fi", "Finnish"},
    {"pt", "Portuguese"},
    {"pt-BR", "Portuguese-Brazil"},
    {"ja", "Japanese"},
    {"hr", "Croatian"},
    {"zh", "Chinese-Simplified"},
    {"zh-Hans", "Chinese-Simplified"},
    {"zh-Hant", "Chinese-Traditional"},
    {"iw", "Hebrew"},
    {"he", "Hebrew"},
};

// The map is captured by value because callers pass a temporary. A variable that is not there
// gives nullopt and an empty one gives an empty string, so the tests can tell both cases apart.
Environment Variables(const std::map<std::string, std::string>& values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    const auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and an empty variable is passed over like a
// missing one. LANGUAGE may hold a list, of which the first entry counts: "fi:en_US" gives "fi".
TEST(DeviceLanguageTest, TheFirstSetVariableNamesTheLocale) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* locale;
  };
  const Case cases[] = {
      {{{"LANGUAGE", "fi:en_US"}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "fi"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "de_DE.UTF-8"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "pt_BR.UTF-8"},
      {{{"LANG", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
      {{{"LC_CTYPE", "ja_JP.UTF-8"}}, ""},  // not a variable that names the language
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(DeviceLocale(Variables(c.variables)), c.locale);
  }
}

// What follows a dot or an @ is cut off, underscores become hyphens, and case is set by part:
// "zh_hant_tw" becomes "zh-Hant-TW". C and POSIX name no language and give an empty code.
TEST(DeviceLanguageTest, LocalesReadAsCultureCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt-BR"},
      {"fi", "fi"},
      {"en_GB.ISO-8859-1", "en-GB"},
      {"de_DE@euro", "de-DE"},
      {"zh_hant_tw", "zh-Hant-TW"},
      {"PT-br", "pt-BR"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"POSIX.UTF-8", ""},
      {"", ""},
  };
  for (const auto& [locale, culture] : cases) EXPECT_EQ(CultureCode(locale), culture) << locale;
}

// The ISO name follows the language alone, while the Windows name may depend on the region: en-US
// and en-GB are both "eng" but ENU and ENG. Chinese regions choose the script, so zh-TW finds the
// Traditional row although the list has only zh-Hant. A language the list lacks is Unknown even
// when its codes are known; sh is named all the same.
TEST(DeviceLanguageTest, CulturesReadAsTheDeviceWouldReportThem) {
  struct Case {
    const char* culture;
    qe::DeviceLanguage expected;
  };
  const Case cases[] = {
      {"", {"", "ivl", "IVL", "Unknown"}},  // the invariant culture
      {"fi", {"fi", "fin", "FIN", "Finnish"}},
      {"fi-FI", {"fi-FI", "fin", "FIN", "Finnish"}},
      {"en-US", {"en-US", "eng", "ENU", "English"}},
      {"en-GB", {"en-GB", "eng", "ENG", "English"}},
      {"pt-BR", {"pt-BR", "por", "PTB", "Portuguese-Brazil"}},
      {"pt-PT", {"pt-PT", "por", "PTG", "Portuguese"}},
      {"ja-JP", {"ja-JP", "jpn", "JPN", "Japanese"}},
      {"zh-CN", {"zh-CN", "zho", "CHS", "Chinese-Simplified"}},
      {"zh-TW", {"zh-TW", "zho", "CHT", "Chinese-Traditional"}},
      {"zh-Hant-HK", {"zh-Hant-HK", "zho", "CHT", "Chinese-Traditional"}},
      {"he-IL", {"he-IL", "heb", "HEB", "Hebrew"}},
      {"sh", {"sh", "", "", "SerboCroatian"}},
      {"ko-KR", {"ko-KR", "kor", "KOR", "Unknown"}},  // known names, but not in this list
      {"xx", {"xx", "", "", "Unknown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    const qe::DeviceLanguage got = DescribeCulture(c.culture, kLanguages);
    EXPECT_EQ(got.cultureCode, c.expected.cultureCode);
    EXPECT_EQ(got.threeLetterIsoName, c.expected.threeLetterIsoName);
    EXPECT_EQ(got.threeLetterWindowsName, c.expected.threeLetterWindowsName);
    EXPECT_EQ(got.systemLanguage, c.expected.systemLanguage);
  }
}

// An empty override means none. Otherwise it is read like a locale, so "pt_BR" and "pt-BR" are
// equal, and "C" gives the invariant culture even though the environment says Finnish.
TEST(DeviceLanguageTest, TheOverrideWinsOverTheEnvironment) {
  const Environment finnish = Variables({{"LANG", "fi_FI.UTF-8"}});
  EXPECT_EQ(ReadDeviceLanguage(finnish, "", kLanguages).systemLanguage, "Finnish");
  EXPECT_EQ(ReadDeviceLanguage(finnish, "pt-BR", kLanguages).systemLanguage, "Portuguese-Brazil");
  EXPECT_EQ(ReadDeviceLanguage(finnish, "pt_BR", kLanguages).cultureCode, "pt-BR");
  EXPECT_EQ(ReadDeviceLanguage(finnish, "C", kLanguages).threeLetterWindowsName, "IVL");
  EXPECT_EQ(ReadDeviceLanguage(Variables({{"LANG", "C.UTF-8"}}), "", kLanguages).threeLetterWindowsName, "IVL");
}

}  // namespace
}  // namespace quillory::platform
