/*
 * Builds one button for each distinct language name and switches the localization to the one
 * pressed. Start settles which instance stays before it adds options, so a later copy builds none.
 * Each button keeps its own copy of the name and hands it to OnValueChanged.
 */
#include "parents/locale/change_language.h"

#include <set>

#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

qe::Weak<ChangeLanguage> ChangeLanguage::_instance;

void ChangeLanguage::Start() {
  if (_instance && _instance.Get() != this) {
    GetEngine().Destroy(&GetGameObject());
    return;
  }
  _instance = qe::Weak<ChangeLanguage>(this);
  GetEngine().DontDestroyOnLoad(&GetGameObject());
  std::set<std::string> added;
  for (const qe::Language& language : GetEngine().System<qe::Localization>().Languages())
    if (added.insert(language.name).second) AddOption(language.name);
}

void ChangeLanguage::AddOption(const std::string& languageName) {
  if (!_dropdown) return;
  qe::GameObject* option = GetEngine().CreateObject(languageName, &_dropdown->GetTransform());
  option->AddComponent<qe::RectTransform>();
  auto* text = option->AddComponent<qe::Text>();
  text->text = languageName;
  // Options take the label's look; without a label they keep the text component's defaults.
  if (const qe::Text* label = _label.Get()) {
    text->font = label->font;
    text->fontSize = label->fontSize;
    text->color = label->color;
  }
  option->AddComponent<qe::Button>()->onClick.Add([self = qe::Weak<ChangeLanguage>(this), languageName] {
    if (ChangeLanguage* change = self.Get()) change->OnValueChanged(languageName);
  });
}

void ChangeLanguage::OnValueChanged(const std::string& languageName) {
  qe::Text* label = _label.Get();
  // Without a label the pick is dropped and the language stays as it was.
  if (!label) return;
  label->text = languageName;
  GetEngine().System<qe::Localization>().SetCurrentLanguage(label->text);
}
