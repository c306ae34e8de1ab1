/*
 * A metadata address is put together from a base, a store segment and a language name;
 * `MetadataAddress` calls the other two functions for its parts.
 */
#include "shelf/shelf_address.h"

namespace StageUtils::Shelf {

std::string ServiceLanguage(std::string_view code) {
  if (code == "zh-CN") return "zh-hans";
  if (code == "zh-TW" || code == "zh") return "zh-hant";
  // These tests look anywhere in the code, so "fr-CA" becomes "fr"; the Chinese codes above must
  // match whole.
  if (code.find("fr") != std::string_view::npos) return "fr";
  if (code.find("nl") != std::string_view::npos) return "nl";
  if (code.find("he") != std::string_view::npos || code.find("iw") != std::string_view::npos) return "iw";
  return std::string(code);
}

std::string_view StoreSegment(quillory::platform::StoreFlavour flavour) {
  using quillory::platform::StoreFlavour;
  switch (flavour) {
    case StoreFlavour::Android:
      return "android";
    case StoreFlavour::Amazon:
      return "amazon";
    case StoreFlavour::None:
      break;
  }
  return "ios";
}

// A base of "base", the Android flavour and "fr-CA" give "base/android/metadata.fr.json".
std::string MetadataAddress(std::string_view base, quillory::platform::StoreFlavour flavour, std::string_view code) {
  std::string address(base);
  if (!address.ends_with('/')) address += '/';
  return address + std::string(StoreSegment(flavour)) + "/metadata." + ServiceLanguage(code) + ".json";
}

}  // namespace StageUtils::Shelf
