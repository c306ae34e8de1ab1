// The small language components: the drop-down that tries every language, and the text that shows
// the current code.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/localization/language_list.h"
#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "parents/locale/change_language.h"
#include "parents/locale/check_lang.h"

namespace {

class LanguageComponentsTest : public ::testing::Test {
 protected:
  LanguageComponentsTest() {
    localization.SetLanguages(*qe::ReadLanguageList(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" /
                                                    "localization" / "languages.json"));
    ChangeLanguage::_instance = nullptr;
  }
  ~LanguageComponentsTest() override { ChangeLanguage::_instance = nullptr; }

  ChangeLanguage& MakeDropDown() {
    qe::GameObject* object = engine.CreateObject("Languages");
    qe::GameObject* label = engine.CreateObject("Label", &object->GetTransform());
    auto* change = object->AddComponent<ChangeLanguage>();
    change->_label = qe::Weak<qe::Text>(label->AddComponent<qe::Text>());
    change->_dropdown = qe::Weak<qe::GameObject>(engine.CreateObject("Options", &object->GetTransform()));
    return *change;
  }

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
  options.Find("Japanese")->GetGameObject().GetComponent<qe::Button>()->onClick.Invoke();
  EXPECT_EQ(change._label->text, "Japanese");
  EXPECT_EQ(localization.CurrentLanguageCode(), "ja");
}

TEST_F(LanguageComponentsTest, ASecondDropDownRemovesItself) {
  ChangeLanguage& first = MakeDropDown();
  engine.RunFrame();
  ChangeLanguage& second = MakeDropDown();
  qe::Weak<qe::GameObject> secondObject(&second.GetGameObject());
  engine.RunFrame();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(ChangeLanguage::_instance.Get(), &first);
}

TEST_F(LanguageComponentsTest, CheckLangShowsTheCurrentCode) {
  localization.SetCurrentLanguage("portuguese-brazil");
  qe::GameObject* object = engine.CreateObject("Code");
  auto* text = object->AddComponent<qe::Text>();
  object->AddComponent<CheckLang>();
  engine.RunFrame();
  EXPECT_EQ(text->text, "pt-BR");
}

}  // namespace
