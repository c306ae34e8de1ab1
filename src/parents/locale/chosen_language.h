// The language a grown-up picked on the parents' page, kept across runs: without it every start
// would put the device's language back. Stored in the preferences under "Localization.ChosenLanguage"
// as the localization's own name of the language ("Japanese").
#pragma once

#include <optional>
#include <string>

namespace qe {
class Engine;
}

inline constexpr const char* kChosenLanguageKey = "Localization.ChosenLanguage";

// Keeps the current language as the chosen one.
void RememberChosenLanguage(qe::Engine& engine);

// The chosen language, when one was kept and the localization still knows it.
std::optional<std::string> ChosenLanguage(qe::Engine& engine);
