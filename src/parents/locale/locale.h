// The language vocabulary of the built-in texts: the language codes with their names (the
// localization's list, assets/localization/languages.json), the code the device or a chosen code
// gives, and the localized path of a built-in picture. Every call reads the running engine.
#pragma once

#include <string>
#include <string_view>

class Locale {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the names the game's design gives them
  static constexpr const char* _shortCodeKey = "shord-code";  // the preference of a chosen code
  static constexpr const char* defaultLanguage = "English";
  // NOLINTEND(readability-identifier-naming)

  // The stored "shord-code" when there is one, else the code of the device's preferred language.
  static std::string GetShortCode();
  // The code of a preferred-language tag: "zh-Hans", "zh-Hant", "pt-BR" or "fil" when the tag holds
  // one of them, else its first two characters ("en-GB" → "en"); "en" for a tag shorter than two.
  static std::string ShortCodeOfTag(std::string_view tag);
  // The lower-case name of GetShortCode() in the list; "english" for a code the list doesn't have.
  static std::string CurrentLanguage();
  // The device's preferred-language tag as it comes.
  static std::string GetDeviceShortCode();
  static void SetShortCode(std::string_view code);
  // "localization/<current language>/<name>" when such a picture is built in, else
  // "localization/english/<name>". (The folder names are lower case, so they can't differ in case
  // from one caller to the next on a case-sensitive file system.)
  static std::string LocalizedPathForResources(std::string_view name);
  // The sprite that holds the picture of a resource path: its parts joined with "-"
  // ("localization-english-parental_gate_title").
  static std::string SpriteNameOfResource(std::string_view path);
};
