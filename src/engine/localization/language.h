// The vocabulary of languages: one entry of the localization's list, and what the device reports.
#pragma once

#include <string>

namespace qe {

// One language of the localization's list. Several codes may share a name ("iw" and "he" are Hebrew).
struct Language {
  std::string code;  // "pt-BR"
  std::string name;  // "Portuguese-Brazil"
};

// The language the device is set to, as the platform layer reads it.
struct DeviceLanguage {
  std::string cultureCode;             // "pt-BR"; "" for the invariant culture
  std::string threeLetterIsoName;      // "por"; "ivl" for the invariant culture
  std::string threeLetterWindowsName;  // "PTB", "FIN"; "IVL" for the invariant culture
  std::string systemLanguage;          // the localization's name of that language ("Portuguese-Brazil",
                                       // "Japanese", "SerboCroatian"), or "Unknown" when none matches
};

}  // namespace qe
