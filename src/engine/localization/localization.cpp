/*
 * Holds the list of languages and a copy of the current one. Both setters look up an entry and
 * pass it to MakeCurrent, which stores it and tells the listeners.
 */
#include "engine/localization/localization.h"

#include <algorithm>

#include "engine/core/ascii_case.h"
#include "engine/core/log.h"

namespace qe {

// Replaces the list alone: the current language is a separate copy, so it stays even when the new
// list lacks it, and no listener is told.
void Localization::SetLanguages(std::vector<Language> languages) { languages_ = std::move(languages); }

const Language* Localization::FindByName(std::string_view name) const {
  const auto it =
      std::ranges::find_if(languages_, [name](const Language& l) { return EqualIgnoringAsciiCase(l.name, name); });
  return it == languages_.end() ? nullptr : &*it;
}

bool Localization::HasLanguage(std::string_view name) const { return FindByName(name) != nullptr; }

std::string Localization::CodeOf(std::string_view name) const {
  const Language* language = FindByName(name);
  return language ? language->code : std::string();
}

void Localization::SetCurrentLanguage(std::string_view name) {
  if (const Language* language = FindByName(name))
    MakeCurrent(*language);
  else
    Log("Localization: there is no language named '" + std::string(name) + "'");
}

void Localization::SetCurrentLanguageCode(std::string_view code) {
  // Codes are matched exactly, unlike names: "pt-br" does not find "pt-BR".
  const auto it = std::ranges::find(languages_, code, &Language::code);
  if (it != languages_.end())
    MakeCurrent(*it);
  else
    Log("Localization: there is no language with the code '" + std::string(code) + "'");
}

void Localization::MakeCurrent(const Language& language) {
  // Both parts count, so going from "iw" to "he" is a change although the name stays the same.
  if (language.code == current_.code && language.name == current_.name) return;
  current_ = language;
  onLanguageChanged.Invoke();
}

}  // namespace qe
