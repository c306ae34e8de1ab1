/*
 * Fills the language list, applies the language picked in it and passes on presses of the music
 * and notification buttons. Start makes an item per entry of allLanguages, with the entry as its
 * text and the lower-case entry as its object name; OnPointerClick checks the text against the
 * list and takes the language from the name. The list and the main view take turns through
 * ShowLanguageList, and the label is rewritten after a pick and on language changes.
 */
#include "parents/page/settings_controller.h"

#include <algorithm>
#include <utility>

#include "audio/background_music.h"
#include "engine/core/ascii_case.h"
#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "parents/page/button_switcher.h"
#include "parents/page/page_click.h"
#include "parents/page/page_texts.h"
#include "platform/my_native_bindings.h"

namespace {

// Entries of the list that the localization spells otherwise.
constexpr std::pair<std::string_view, std::string_view> kLocalizationNames[] = {{"Filipino", "Fillipino"}};

// Ignores case because it gets both list entries and lower-case object names: "filipino" gives
// "Fillipino", while "german" comes back unchanged.
std::string LocalizationNameOf(std::string_view entry) {
  for (const auto& [listed, known] : kLocalizationNames)
    if (qe::EqualIgnoringAsciiCase(entry, listed)) return std::string(known);
  return std::string(entry);
}

}  // namespace

void SettingsController::Start() {
  for (const std::string& entry : allLanguages) {
    qe::GameObject* item =
        qe::Instantiate(textLanguagePrefab, languageContent ? &languageContent->GetTransform() : nullptr);
    if (!item) continue;
    item->GetTransform().SetLocalScale({1, 1, 1});
    // OnPointerClick reads this name back to find the language, so renaming an item would break
    // its choice.
    item->SetName(qe::AsciiLower(entry));
    if (auto* text = item->GetComponent<qe::Text>()) text->text = entry;
  }
  ShowCurrentLanguage();
  languageListener_ =
      GetEngine().System<qe::Localization>().onLanguageChanged.Add([self = qe::Weak<SettingsController>(this)] {
        if (SettingsController* s = self.Get()) s->ShowCurrentLanguage();
      });
  using quillory::parents::CallOnClick;
  if (qe::GameObject* music = bgMusicButtonSwitcher.Get())
    CallOnClick(music->GetComponent<qe::Button>(), *this, &SettingsController::OnBackgroundControllerPressed);
  CallOnClick(languageButton.Get(), *this, &SettingsController::OnChooseLangOptionChosen);
  CallOnClick(languageBackButton.Get(), *this, &SettingsController::OnBackBtnPressed);
  CallOnClick(notificationsButton.Get(), *this, &SettingsController::OpenSettings);
}

void SettingsController::OnDestroy() {
  // The system is looked up as a pointer and tested, so without a localization the removal is
  // skipped.
  if (auto* localization = GetEngine().FindSystem<qe::Localization>())
    localization->onLanguageChanged.Remove(languageListener_);
}

// Reverses LocalizationNameOf by running each entry through it and comparing the results, so a
// pair added to kLocalizationNames works in both directions.
std::string SettingsController::DisplayName(std::string_view languageName) const {
  for (const std::string& entry : allLanguages)
    if (qe::EqualIgnoringAsciiCase(LocalizationNameOf(entry), languageName)) return entry;
  return std::string(languageName);
}

std::string SettingsController::LanguageLabel(std::string_view languageName) const {
  return PageText("language") + ": <color=" + kChosenColor + ">" + DisplayName(languageName) + "</color>";
}

void SettingsController::ShowCurrentLanguage() {
  if (qe::Text* label = languageChosenText.Get())
    label->text = LanguageLabel(GetEngine().System<qe::Localization>().CurrentLanguage());
}

void SettingsController::OnBackgroundControllerPressed() {
  const qe::GameObject* music = bgMusicButtonSwitcher.Get();
  const auto* switcher = music ? music->GetComponent<ButtonSwitcher>() : nullptr;
  // Muting is the opposite of the switch: on passes false. The switch is read at this moment, so
  // isSwitcherOn has to hold its new state before this handler runs.
  if (switcher) StageUtils::SoundManager::Audio::BackgroundMusic::MuteBackgroundMusic(!switcher->isSwitcherOn);
}

void SettingsController::ShowLanguageList(bool shown) {
  if (qe::GameObject* list = languageScrollView.Get()) list->SetActive(shown);
  if (qe::GameObject* main = mainSettingsScroll.Get()) main->SetActive(!shown);
}

void SettingsController::OnChooseLangOptionChosen() { ShowLanguageList(true); }

void SettingsController::OnBackBtnPressed() { ShowLanguageList(false); }

void SettingsController::OnPointerClick(const qe::PointerEventData& eventData) {
  const qe::GameObject* item = eventData.hitObject.Get();
  const auto* text = item ? item->GetComponent<qe::Text>() : nullptr;
  // The hit object itself must carry the Text; parents are not searched. The text has to equal an
  // entry exactly, case included, so clicks on other texts leave the list open. Past this line
  // `item` is not null, because `text` came from it.
  if (!text || std::ranges::find(allLanguages, text->text) == allLanguages.end()) return;
  auto& localization = GetEngine().System<qe::Localization>();
  const std::string name = LocalizationNameOf(item->Name());
  if (localization.HasLanguage(name)) localization.SetCurrentLanguage(name);
  // Runs whether or not the language was set, so the label doesn't depend on a change event for
  // this pick.
  ShowCurrentLanguage();
  ShowLanguageList(false);
}

void SettingsController::OpenSettings() { quillory::platform::MyNativeBindings::OpenNotificationIntent(); }
