// The localization service: the list of languages, the current one (by name and code, with a notice
// after every change) and the device's language. `engine.System<qe::Localization>()`.
//
// Until a list is set the current language is "English" ("en"). Setting it by name takes the first
// code of that name in the list; setting it by code takes that code's name. A name or code the list
// doesn't know is logged once per call and changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/localization/language.h"
#include "engine/scene/system.h"

namespace qe {

class Localization final : public EngineSystem {
 public:
  Localization() = default;
  explicit Localization(Engine&) {}

  void SetLanguages(std::vector<Language> languages);
  const std::vector<Language>& Languages() const { return languages_; }
  // Names are compared without regard to case.
  bool HasLanguage(std::string_view name) const;
  // The first code of that name; "" when the name is unknown.
  std::string CodeOf(std::string_view name) const;

  const std::string& CurrentLanguage() const { return current_.name; }
  const std::string& CurrentLanguageCode() const { return current_.code; }
  void SetCurrentLanguage(std::string_view name);
  void SetCurrentLanguageCode(std::string_view code);
  // After every change of the current language (not when it is set to the one it already is).
  Event<> onLanguageChanged;

  const DeviceLanguage& Device() const { return device_; }
  void SetDevice(DeviceLanguage device) { device_ = std::move(device); }

 private:
  const Language* FindByName(std::string_view name) const;
  void MakeCurrent(const Language& language);

  std::vector<Language> languages_;
  Language current_{"en", "English"};
  DeviceLanguage device_;
};

}  // namespace qe
