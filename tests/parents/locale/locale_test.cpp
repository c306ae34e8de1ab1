// The language vocabulary and the built-in tables read in the current language, over the shipped
// tables: the code the device or a stored choice gives, the name of a code, the "fil" labels, the
// English fallback of every table, the rate-us texts' fixed code and the notification texts.
#include "parents/locale/locale.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/localization/language_list.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "parents/locale/notification_localized_texts.h"
#include "parents/locale/rate_us_localization.h"
#include "parents/locale/shelf_locals.h"
#include "parents/page/page_texts.h"
#include "platform/recording_device_services.h"
#include "shell/back/localized_title.h"
#include "support/chosen_data_folder.h"

namespace {

const std::filesystem::path kLocalization = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "localization";

// Each test gets its own engine and data folder, so no stored language code carries over from one
// test to the next.
class LocaleTest : public ::testing::Test {
 protected:
  LocaleTest() {
    auto languages = *qe::ReadLanguageList(kLocalization / "languages.json");
    languages.push_back({"xx", "Klingon"});  // a language no table has a row for
    localization.SetLanguages(languages);
    engine.System<qe::TextTables>().AddFolder(kLocalization);
    // The rate-us texts keep their language in static state, outside the engine. It is dropped
    // before and after each test, or the first language used would decide the texts of later
    // tests.
    RateUsLocalization::ForgetLanguage();
  }
  ~LocaleTest() override { RateUsLocalization::ForgetLanguage(); }

  qe::testing::TempFolder data;
  qe::testing::ChosenDataFolder chosen{data.Path()};
  // Declared after the folder members, so it is destroyed first, while the folder it stores its
  // data in still exists.
  qe::Engine engine;
  qe::Localization& localization = engine.System<qe::Localization>();
  quillory::platform::RecordingDeviceServices& device = quillory::platform::RecordingDeviceServices::InstallOn(engine);
};

// A region is kept only where the code needs it: "pt-BR-x" gives "pt-BR" but "en-GB" gives "en".
// Chinese keeps its script and loses the region, "fil" keeps three letters, and a tag too short to
// hold a code gives "en".
TEST_F(LocaleTest, TheShortCodeOfTheDevicesLanguage) {
  const struct {
    const char* tag;
    const char* code;
  } cases[] = {
      {"pt-BR-x", "pt-BR"},      {"en-GB", "en"}, {"fil-PH", "fil"}, {"zh-Hans-CN", "zh-Hans"},
      {"zh-Hant-TW", "zh-Hant"}, {"de", "de"},    {"x", "en"},       {"", "en"},
  };
  for (const auto& c : cases) {
    // Nothing is stored in this test, so the code has to come from the device and is worked out
    // anew for each tag.
    device.preferredLanguage = c.tag;
    EXPECT_EQ(Locale::GetShortCode(), c.code) << c.tag;
  }
  // The last tag was empty. The device's own code stays empty then; the step to "en" belongs to
  // GetShortCode.
  EXPECT_EQ(Locale::GetDeviceShortCode(), "");
}

TEST_F(LocaleTest, AStoredCodeWinsOverTheDevicesAndNamesTheCurrentLanguage) {
  device.preferredLanguage = "de-DE";
  EXPECT_EQ(Locale::CurrentLanguage(), "german");
  Locale::SetShortCode("pt-BR");
  // The key is spelled out here instead of taken from Locale, so changing the constant fails the
  // test; saved choices under the old key would no longer be found.
  EXPECT_EQ(engine.System<qe::Preferences>().GetString("shord-code"), "pt-BR");
  EXPECT_EQ(Locale::GetShortCode(), "pt-BR");
  EXPECT_EQ(Locale::CurrentLanguage(), "portuguese-brazil");
  // "tlh" is stored like a real code but no language answers to it, so the name falls back to
  // English, not to the device's German.
  Locale::SetShortCode("tlh");
  EXPECT_EQ(Locale::CurrentLanguage(), "english");
}

TEST_F(LocaleTest, ALocalizedPictureIsTheCurrentLanguagesWhenBuiltInElseTheEnglishOne) {
  Locale::SetShortCode("ja");
  // The Japanese picture is not registered yet, so the path is the English one although the
  // language is Japanese. Adding the sprite is all that changes the next answer.
  EXPECT_EQ(Locale::LocalizedPathForResources("parental_gate_title"), "localization/english/parental_gate_title");
  engine.System<qe::SpriteLibrary>().Add(qe::MakeSprite("localization-japanese-parental_gate_title", {1, 1}));
  EXPECT_EQ(Locale::LocalizedPathForResources("parental_gate_title"), "localization/japanese/parental_gate_title");
}

TEST_F(LocaleTest, FilipinoCardsReadInEnglishButTheBannerInFilipino) {
  localization.SetCurrentLanguageCode("fil");
  EXPECT_EQ(ShelfLocals::GetDefaultLanguageOpen(), "Open");
  EXPECT_EQ(ShelfLocals::GetDefaultLanguageGetNow(), "Get now");
  EXPECT_EQ(ShelfLocals::GetDefaultLanguageFeatured(), "Inirekomenda");
}

TEST_F(LocaleTest, ALanguageWithoutARowReadsEveryTableInEnglish) {
  // Klingon is in the language list under "xx", so it really becomes the current language and the
  // missing table rows are what is tested, not an unknown name.
  localization.SetCurrentLanguage("Klingon");
  EXPECT_EQ(ShelfLocals::GetDefaultLanguageOpen(), "Open");
  EXPECT_EQ(ShelfLocals::GetDefaultLanguageGetNow(), "Get now");
  EXPECT_EQ(ShelfLocals::GetDefaultLanguageFeatured(), "Featured");
  EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsTitle(), "Enjoying the Quillory?");
  EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsDescription(), "Please rate it on the Amazon.");
  EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsNow(), "Rate Now");
  EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsLater(), "No, thanks");
  EXPECT_EQ(NotificationLocalizedTexts::Text("instant-message", ""),
            "The adventures of Nuvo Tam and his friends are waiting for you.");
  EXPECT_EQ(NotificationLocalizedTexts::Text("later-message", ""), "Nuvo Tam and his friends are waiting for you");
  EXPECT_EQ(Zarvino::stage_utils::LocalizedTitle("quit-game-title"), "Do you want to leave the app?");
  // The expected title is read from the table's English row, so rewording it there does not break
  // this test; only the fallback is checked.
  EXPECT_EQ(Zarvino::stage_utils::LocalizedTitle("parental-gate-title"),
            qe::Engine::Current().System<qe::TextTables>().Table("parental-gate-title")->RowFor("en").at(""));
  EXPECT_EQ(PageText("title"), "For parents");
}

TEST_F(LocaleTest, TheRateUsTextsKeepTheLanguageOfTheirFirstUse) {
  localization.SetCurrentLanguageCode("ja");
  // The first read fixes the code to "ja". The copy is compared after the switch to German, when
  // the title must still be the Japanese one.
  const std::string japanese = RateUsLocalization::GetDefaultLanguageRateUsTitle();
  EXPECT_NE(japanese.find("クイロリー"), std::string::npos);  // "#" is the app's name in Japanese
  localization.SetCurrentLanguageCode("de");
  EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsTitle(), japanese);
  EXPECT_EQ(RateUsLocalization::currentLanguageShortCode(), "ja");
  RateUsLocalization::ForgetLanguage();
  // After forgetting, the next read picks the code up again, now "de", so the title differs.
  EXPECT_NE(RateUsLocalization::GetDefaultLanguageRateUsTitle(), japanese);
}

TEST_F(LocaleTest, NotificationTextsFallBackToEnglishWhereARowIsEmptyOrMissing) {
  const std::string english = "Nuvo Tam and his friends are waiting for you";
  EXPECT_EQ(NotificationLocalizedTexts::Text("later-message", "Czech"), english);       // empty texts
  EXPECT_EQ(NotificationLocalizedTexts::Text("later-message", "lithuanian"), english);  // no row
  const std::string french = NotificationLocalizedTexts::Text("later-message", "French");
  EXPECT_NE(french, english);
  // The name is held together by a no-break space (U+00A0); a search with an ordinary space would
  // not find it.
  EXPECT_NE(french.find("Nuvo\u00a0Tam"), std::string::npos);
  const auto all = NotificationLocalizedTexts::ByLanguage();
  // Malayalam is given the Malay text in this map.
  EXPECT_EQ(all.at("malayalam"), all.at("malay"));
  // A language without a row is left out of the map, while Text answers for it in English; users
  // of the map have to expect the gap.
  EXPECT_FALSE(all.contains("lithuanian"));
}

}  // namespace
