// The device's language, read as a desktop system reports it: the first non-empty of LANGUAGE (the
// first entry of its colon list), LC_ALL, LC_MESSAGES and LANG. "C" and "POSIX" (with or without a
// codeset such as ".UTF-8") are the invariant culture.
//
//     ReadDeviceLanguage(ProcessEnvironment(), options.language, localization.Languages())
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/language.h"

namespace quillory::platform {

// Looks a variable up; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The variables of this process.
Environment ProcessEnvironment();

// The locale text the device's language comes from ("pt_BR.UTF-8", "fi:en"'s "fi"); "" when none is set.
std::string DeviceLocale(const Environment& environment);

// The culture code of a locale text: "pt_BR.UTF-8" → "pt-BR", "zh_hant_TW" → "zh-Hant-TW", "fi" → "fi";
// "" for "C", "POSIX", "C.UTF-8" and for no text at all (the invariant culture).
std::string CultureCode(std::string_view locale);

// What the device reports for a culture code: its three-letter names (from a table of the game's
// languages; "" for a language not in it) and its name in `languages` (the exact code, else the
// language without its region; Chinese by its script or region; "sh" is "SerboCroatian"), else
// "Unknown". The invariant culture reads "ivl", "IVL", "Unknown".
qe::DeviceLanguage DescribeCulture(std::string_view cultureCode, const std::vector<qe::Language>& languages);

// The device's language: `overrideCode` when not empty (--lang), else the environment's.
qe::DeviceLanguage ReadDeviceLanguage(const Environment& environment, std::string_view overrideCode,
                                      const std::vector<qe::Language>& languages);

}  // namespace quillory::platform
