// A language drop-down for trying the game's texts in every language: one option a language name of
// the localization (in its list order, each name once), under `_dropdown` (which lays them out, a
// grid layout for instance). Picking an option writes its name into `_label` and sets the current
// language to the label's text. The first one to start keeps its object across scene loads as
// `_instance`; a later one destroys its own object.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

class ChangeLanguage : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"ChangeLanguage"};
  static void Describe(qe::Fields<ChangeLanguage>& fields) {
    fields.Field("_label", &ChangeLanguage::_label).Field("_dropdown", &ChangeLanguage::_dropdown);
  }

  // NOLINTBEGIN(readability-identifier-naming): the names the game's design gives them
  qe::Weak<qe::Text> _label;
  qe::Weak<qe::GameObject> _dropdown;
  static qe::Weak<ChangeLanguage> _instance;
  // NOLINTEND(readability-identifier-naming)

  // The option of that language was picked.
  void OnValueChanged(const std::string& languageName);

 protected:
  void Start() override;

 private:
  void AddOption(const std::string& languageName);
};
