// The texts of the store-rating prompt (assets/localization/rate-us-*.json), in the language whose
// code was current when the prompt's texts were first asked for in this run: later changes of
// language don't move it. A code without a row reads the "en" row.
#pragma once

#include <optional>
#include <string>

class RateUsLocalization {
 public:
  // The title, "#" replaced by the app's name in that language (assets/localization/app-name.json).
  static std::string GetDefaultLanguageRateUsTitle();
  // The description, "$" replaced by "Amazon".
  static std::string GetDefaultLanguageRateUsDescription();
  static std::string GetDefaultLanguageRateUsNow();
  static std::string GetDefaultLanguageRateUsLater();

  // The code the texts are read in: taken on first use.
  static const std::string& currentLanguageShortCode();  // NOLINT(readability-identifier-naming): the design's name
  // Forgets the taken code, so the next use takes the current one (a new run; tests).
  static void ForgetLanguage();

 private:
  static std::optional<std::string> code_;
};
