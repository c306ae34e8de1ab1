/*
 * Saves the current language's name in the preferences and reads it back.
 */
#include "parents/locale/chosen_language.h"

#include "engine/localization/localization.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

void RememberChosenLanguage(qe::Engine& engine) {
  engine.System<qe::Preferences>().SetString(kChosenLanguageKey, engine.System<qe::Localization>().CurrentLanguage());
}

std::optional<std::string> ChosenLanguage(qe::Engine& engine) {
  const auto& prefs = engine.System<qe::Preferences>();
  if (!prefs.HasKey(kChosenLanguageKey)) return std::nullopt;
  std::string name = prefs.GetString(kChosenLanguageKey);
  // A stored name that the localization doesn't list counts as no choice, so callers get only
  // names it knows.
  if (!engine.System<qe::Localization>().HasLanguage(name)) return std::nullopt;
  return name;
}
