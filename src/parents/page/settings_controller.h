// The settings page: the music switch, the language row that opens the language list, the list of
// the 39 languages, the notification settings button and the label of the current language.
//
// The label reads "Language: <color=#ACA9BA>NAME</color>" ("Language" in the current language),
// NAME the list's name of the language actually set. A language item picked in the list becomes the
// current language when the localization knows it (names in any case; "Filipino" is the
// localization's "Fillipino"); an item it doesn't know changes neither the language nor the label.
// Either way the list closes and the main view comes back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/document/prefab.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

class SettingsController : public qe::Component, public qe::PointerClickHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"SettingsController"};
  static void Describe(qe::Fields<SettingsController>& fields) {
    fields.Field("bgMusicButtonSwitcher", &SettingsController::bgMusicButtonSwitcher)
        .Field("languageContent", &SettingsController::languageContent)
        .Field("textLanguagePrefab", &SettingsController::textLanguagePrefab)
        .Field("languageScrollView", &SettingsController::languageScrollView)
        .Field("mainSettingsScroll", &SettingsController::mainSettingsScroll)
        .Field("languageChosenText", &SettingsController::languageChosenText)
        .Field("languageButton", &SettingsController::languageButton)
        .Field("languageBackButton", &SettingsController::languageBackButton)
        .Field("notificationsButton", &SettingsController::notificationsButton);
  }

  static constexpr const char* kChosenColor = "#ACA9BA";

  qe::Weak<qe::GameObject> bgMusicButtonSwitcher;
  qe::Weak<qe::GameObject> languageContent;
  qe::PrefabRef textLanguagePrefab;
  qe::Weak<qe::GameObject> languageScrollView;
  qe::Weak<qe::GameObject> mainSettingsScroll;
  qe::Weak<qe::Text> languageChosenText;
  qe::Weak<qe::Button> languageButton;      // the language row of the main view
  qe::Weak<qe::Button> languageBackButton;  // the back arrow of the language list
  qe::Weak<qe::Button> notificationsButton;
  // The list in the order it is shown.
  const std::vector<std::string> allLanguages = {"Arabic",
                                                 "Bulgarian",
                                                 "Catalan",
                                                 "Czech",
                                                 "Danish",
                                                 "German",
                                                 "Greek",
                                                 "English",
                                                 "Spanish",
                                                 "Estonian",
                                                 "Finnish",
                                                 "Filipino",
                                                 "French",
                                                 "Hindi",
                                                 "Croatian",
                                                 "Hungarian",
                                                 "Indonesian",
                                                 "Italian",
                                                 "Hebrew",
                                                 "Japanese",
                                                 "Korean",
                                                 "Latvian",
                                                 "Malayalam",
                                                 "Norwegian",
                                                 "Dutch",
                                                 "Polish",
                                                 "Portuguese",
                                                 "Portuguese-Brazil",
                                                 "Romanian",
                                                 "Russian",
                                                 "Slovak",
                                                 "Serbian",
                                                 "Swedish",
                                                 "Turkish",
                                                 "Thai",
                                                 "Ukrainian",
                                                 "Vietnamese",
                                                 "Chinese-Traditional",
                                                 "Chinese-Simplified"};

  void OnBackgroundControllerPressed();
  void OnChooseLangOptionChosen();
  void OnBackBtnPressed();
  void OnPointerClick(const qe::PointerEventData& eventData) override;
  void OpenSettings();

  // The label's text for a language's name.
  std::string LanguageLabel(std::string_view languageName) const;
  // The list's name of a language of the localization ("Fillipino" → "Filipino"); the name itself
  // when the list has none.
  std::string DisplayName(std::string_view languageName) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowLanguageList(bool shown);
  void ShowCurrentLanguage();

  qe::Event<>::Id languageListener_ = 0;
};
