// The reminder notifications' texts by lower-case language name (assets/localization/
// notification-texts.json): each language's "instant-message" and "later-message". A language
// without a row, and an empty text, read as the English one.
#pragma once

#include <map>
#include <string>
#include <string_view>

class NotificationLocalizedTexts {
 public:
  static constexpr const char* kInstantMessage = "instant-message";
  static constexpr const char* kLaterMessage = "later-message";

  using Texts = std::map<std::string, std::string, std::less<>>;
  // Every language's texts as the table holds them (empty ones included).
  static std::map<std::string, Texts, std::less<>> ByLanguage();
  // One text for a language name in any case; "" names the current language.
  static std::string Text(std::string_view nameOfText, std::string_view language);
};
