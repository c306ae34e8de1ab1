// The small language components: the drop-down that tries every language, the text that shows the
// current code, and the sample of the localized pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/localization/language_list.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "parents/locale/change_language.h"
#include "parents/locale/check_lang.h"
#include "parents/locale/locale.h"
#include "parents/locale/locale_sample.h"
#include "platform/recording_device_services.h"
#include "support/chosen_data_folder.h"

namespace {

class LanguageComponentsTest : public ::testing::Test {
 protected:
  LanguageComponentsTest() {
    localization.SetLanguages(*qe::ReadLanguageList(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" /
                                                    "localization" / "languages.json"));
    // The instance pointer is static and outlives a test's engine. It is cleared before and after,
    // so that a drop-down from another test is not taken for the first one.
    ChangeLanguage::_instance = nullptr;
  }
  ~LanguageComponentsTest() override { ChangeLanguage::_instance = nullptr; }

  // The fields are filled before the caller runs a frame, because that frame builds the options
  // under the "Options" object and decides whether this drop-down may stay.
  ChangeLanguage& MakeDropDown() {
    qe::GameObject* object = engine.CreateObject("Languages");
    qe::GameObject* label = engine.CreateObject("Label", &object->GetTransform());
    auto* change = object->AddComponent<ChangeLanguage>();
    change->_label = qe::Weak<qe::Text>(label->AddComponent<qe::Text>());
    change->_dropdown = qe::Weak<qe::GameObject>(engine.CreateObject("Options", &object->GetTransform()));
    return *change;
  }

  qe::testing::TempFolder data;  // before the engine, which saves its preferences when it ends
  // Members are destroyed in reverse order: the engine first, then this choice of folder, then the
  // folder itself.
  qe::testing::ChosenDataFolder chosen{data.Path()};
  qe::Engine engine;
  qe::Localization& localization = engine.System<qe::Localization>();
};

TEST_F(LanguageComponentsTest, TheDropDownOffersEachLanguageOnceAndSetsThePickedOne) {
  ChangeLanguage& change = MakeDropDown();
  engine.RunFrame();
  const auto& options = change._dropdown->GetTransform();
  EXPECT_EQ(options.ChildCount(), 40);  // 43 codes, Hebrew, Indonesian and Chinese-Simplified twice
  EXPECT_EQ(ChangeLanguage::_instance.Get(), &change);
  ASSERT_NE(options.Find("Japanese"), nullptr);
  // The option is found by its language name and clicked through its button, so the path from
  // click to label and current language is covered as a player would use it.
  options.Find("Japanese")->GetGameObject().GetComponent<qe::Button>()->onClick.Invoke();
  EXPECT_EQ(change._label->text, "Japanese");
  EXPECT_EQ(localization.CurrentLanguageCode(), "ja");
}

TEST_F(LanguageComponentsTest, ASecondDropDownRemovesItself) {
  ChangeLanguage& first = MakeDropDown();
  engine.RunFrame();
  ChangeLanguage& second = MakeDropDown();
  // A weak reference turns false when its object is destroyed, so it can be tested after the frame
  // in which a plain pointer would dangle.
  qe::Weak<qe::GameObject> secondObject(&second.GetGameObject());
  engine.RunFrame();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(ChangeLanguage::_instance.Get(), &first);
}

TEST_F(LanguageComponentsTest, CheckLangShowsTheCurrentCode) {
  // The language is set by name and read back as a code, so the text must come from the language
  // list's pairing of the two.
  localization.SetCurrentLanguage("portuguese-brazil");
  qe::GameObject* object = engine.CreateObject("Code");
  auto* text = object->AddComponent<qe::Text>();
  object->AddComponent<CheckLang>();
  engine.RunFrame();
  EXPECT_EQ(text->text, "pt-BR");
}

TEST_F(LanguageComponentsTest, TheSampleStoresTheCodeAndShowsItsLanguagesPicture) {
  quillory::platform::RecordingDeviceServices::InstallOn(engine);
  // Sprites are registered with dashes where the resource path has slashes:
  // "localization/japanese/parental_gate_title" is looked up as
  // "localization-japanese-parental_gate_title".
  engine.System<qe::SpriteLibrary>().Add(qe::MakeSprite("localization-english-parental_gate_title", {1, 1}));
  engine.System<qe::SpriteLibrary>().Add(qe::MakeSprite("localization-japanese-parental_gate_title", {1, 1}));
  qe::GameObject* object = engine.CreateObject("Sample");
  auto* sample = object->AddComponent<LocaleSample>();
  sample->tempImage = qe::Weak<qe::Image>(object->AddComponent<qe::Image>());
  // The capture has to exist before the button is pressed, since the path is logged during the
  // press.
  qe::LogCapture log;
  sample->OnButtonPressed("ja");
  EXPECT_EQ(engine.System<qe::Preferences>().GetString(Locale::_shortCodeKey), "ja");
  EXPECT_TRUE(log.Contains("localization/japanese/parental_gate_title"));
  EXPECT_EQ(sample->tempImage->sprite->name, "localization-japanese-parental_gate_title");
  // The previous press left the Japanese picture in place, so this also shows that the fallback
  // replaces the old sprite instead of keeping it.
  sample->OnButtonPressed("ko");  // no Korean picture: the English one
  EXPECT_EQ(sample->tempImage->sprite->name, "localization-english-parental_gate_title");
}

}  // namespace
