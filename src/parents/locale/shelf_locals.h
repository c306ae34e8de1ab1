// The labels of a shelf card's button ("Open", "Get now") and of the featured banner, in the current
// language's code, else English (assets/localization/shelf-*.json).
#pragma once

#include <string>

class ShelfLocals {
 public:
  static std::string GetDefaultLanguageOpen();
  static std::string GetDefaultLanguageGetNow();
  static std::string GetDefaultLanguageFeatured();
};
