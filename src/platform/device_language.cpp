/*
 * Turns a locale text into a description of the device's language. ReadDeviceLanguage takes the
 * override or a value from the environment, CultureCode reduces it to a hyphenated code, and
 * DescribeCulture looks that code up twice: in the fixed table for the three-letter names and in
 * the game's language list for the system name. The environment is passed in as a function, so a
 * caller can supply values other than the process's own.
 */
#include "platform/device_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quillory::platform {
namespace {

constexpr const char* kUnknown = "Unknown";
constexpr const char* kSerboCroatian = "SerboCroatian";

struct ThreeLetterNames {
  std::string_view culture;  // a language ("pt") or a language with its region or script ("pt-PT")
  std::string_view iso;
  std::string_view windows;
};

// The three-letter names of the game's languages; a culture with a region of its own comes before
// its language's row, which serves every other region.
constexpr ThreeLetterNames kThreeLetterNames[] = {
    {"ar", "ara", "ARA"},    {"bg", "bul", "BGR"},    {"ca", "cat", "CAT"},      {"cs", "ces", "CSY"},
    {"da", "dan", "DAN"},    {"nl", "nld", "NLD"},    {"en-GB", "eng", "ENG"},   {"en", "eng", "ENU"},
    {"et", "est", "ETI"},    {"fil", "fil", "FPO"},   {"fi", "fin", "FIN"},      {"fr-CA", "fra", "FRC"},
    {"fr", "fra", "FRA"},    {"de", "deu", "DEU"},    {"el", "ell", "ELL"},      {"iw", "heb", "HEB"},
    {"he", "heb", "HEB"},    {"hi", "hin", "HIN"},    {"id", "ind", "IND"},      {"in", "ind", "IND"},
    {"it", "ita", "ITA"},    {"ja", "jpn", "JPN"},    {"ko", "kor", "KOR"},      {"lv", "lav", "LVI"},
    {"lt", "lit", "LTH"},    {"ms", "msa", "MSL"},    {"nb", "nob", "NOR"},      {"pl", "pol", "PLK"},
    {"pt-PT", "por", "PTG"}, {"pt", "por", "PTB"},    {"ro", "ron", "ROM"},      {"ru", "rus", "RUS"},
    {"hr", "hrv", "HRV"},    {"sk", "slk", "SKY"},    {"es-MX", "spa", "ESM"},   {"es", "spa", "ESN"},
    {"sv", "swe", "SVE"},    {"sr", "srp", "SRL"},    {"th", "tha", "THA"},      {"tr", "tur", "TRK"},
    {"uk", "ukr", "UKR"},    {"vi", "vie", "VIT"},    {"zh-Hant", "zho", "CHT"}, {"zh-TW", "zho", "CHT"},
    {"zh-HK", "zho", "ZHH"}, {"zh-MO", "zho", "ZHM"}, {"zh", "zho", "CHS"},      {"hu", "hun", "HUN"},
};

std::string_view LanguagePart(std::string_view culture) { return culture.substr(0, culture.find('-')); }

bool StartsWithCulture(std::string_view culture, std::string_view prefix) {
  // Matches whole subtags only: "zh-TW" covers "zh-TW-x" but not "zh-TWN". The index is in range
  // because a culture that starts with the prefix and isn't equal to it must be longer.
  return culture == prefix || (culture.starts_with(prefix) && culture[prefix.size()] == '-');
}

const ThreeLetterNames* NamesOf(std::string_view culture) {
  // The first matching row wins, so the table's order counts: "pt-PT" gets PTG from its own row,
  // while "pt-BR" passes that row and gets PTB from "pt". A row without a hyphen is compared with
  // the whole language part, so "fil" isn't taken for "fi".
  for (const auto& row : kThreeLetterNames)
    if (row.culture.find('-') != std::string_view::npos ? StartsWithCulture(culture, row.culture)
                                                        : LanguagePart(culture) == row.culture)
      return &row;
  return nullptr;
}

// The code of the game's list a culture reads as: Chinese by script, else by region.
std::string ListCode(std::string_view culture) {
  if (LanguagePart(culture) != "zh") return std::string(culture);
  // A script outranks a region: "zh-Hans-HK" matches none of these prefixes and reads as
  // simplified, as does a bare "zh".
  const bool traditional = StartsWithCulture(culture, "zh-Hant") || StartsWithCulture(culture, "zh-TW") ||
                           StartsWithCulture(culture, "zh-HK") || StartsWithCulture(culture, "zh-MO");
  return traditional ? "zh-Hant" : "zh-Hans";
}

std::string SystemLanguage(std::string_view culture, const std::vector<qe::Language>& languages) {
  if (LanguagePart(culture) == "sh") return kSerboCroatian;
  // The fuller code is tried first, then the bare language: "pt-BR" falls back to "pt" when the
  // list has no entry of its own for it.
  for (const std::string& code : {ListCode(culture), std::string(LanguagePart(culture))}) {
    const auto it = std::ranges::find(languages, code, &qe::Language::code);
    if (it != languages.end()) return it->name;
  }
  return kUnknown;
}

// A subtag in its usual case: language lower, script title ("Hant"), region upper.
std::string CasedSubtag(std::string_view subtag, bool first) {
  std::string out(subtag);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // toupper and tolower are undefined for negative values, which a plain char can hold.
    const auto c = static_cast<unsigned char>(out[i]);
    // After the first subtag, four characters are taken for a script and only the initial is
    // raised: "HANT" gives "Hant", "tw" gives "TW".
    const bool upper = !first && (subtag.size() != 4 || i == 0);
    out[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
  }
  return out;
}

}  // namespace

Environment ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv needs a terminated string, which a string_view doesn't promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::string DeviceLocale(const Environment& environment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = environment(name).value_or("");
    // LANGUAGE can list several languages in order of preference, and only the first is used:
    // "de:en" gives "de". If that part is empty, the next variable is tried, as for an unset one.
    if (std::string_view(name) == "LANGUAGE") value = value.substr(0, value.find(':'));
    if (!value.empty()) return value;
  }
  return {};
}

std::string CultureCode(std::string_view locale) {
  // Cuts off the encoding and the modifier: "sr_RS.UTF-8@latin" becomes "sr_RS".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string code;
  for (std::size_t start = 0; start < locale.size();) {
    const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    // An empty `code` marks the first subtag, which takes no hyphen and is lowered as the
    // language. Empty parts are skipped, so "PT__br" gives "pt-BR".
    if (end > start) code += (code.empty() ? "" : "-") + CasedSubtag(locale.substr(start, end - start), code.empty());
    start = end + 1;
  }
  return code;
}

qe::DeviceLanguage DescribeCulture(std::string_view cultureCode, const std::vector<qe::Language>& languages) {
  // The empty code, which "C" and "POSIX" lead to, gets fixed names and skips both lookups.
  if (cultureCode.empty()) return {"", "ivl", "IVL", kUnknown};
  const ThreeLetterNames* names = NamesOf(cultureCode);
  // The lookups are independent: a language without a table row has empty three-letter names but
  // can still have a system name.
  return {std::string(cultureCode), names ? std::string(names->iso) : "", names ? std::string(names->windows) : "",
          SystemLanguage(cultureCode, languages)};
}

qe::DeviceLanguage ReadDeviceLanguage(const Environment& environment, std::string_view overrideCode,
                                      const std::vector<qe::Language>& languages) {
  // A non-empty override replaces the environment altogether: "C" gives the empty code and doesn't
  // fall back to the variables.
  const std::string locale = overrideCode.empty() ? DeviceLocale(environment) : std::string(overrideCode);
  return DescribeCulture(CultureCode(locale), languages);
}

}  // namespace quillory::platform
