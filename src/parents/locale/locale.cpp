/*
 * Turns a stored code, or else the device's language tag, into the folder of the localized
 * pictures. GetShortCode picks the code, CurrentLanguage finds its name, and
 * LocalizedPathForResources checks that the picture exists there. Nothing is cached here, so a
 * code set with SetShortCode counts from the next call.
 */
#include "parents/locale/locale.h"

#include <algorithm>

#include "engine/core/ascii_case.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "platform/my_native_bindings.h"

namespace {

constexpr std::string_view kResourceFolder = "localization/";

qe::Engine& Running() { return qe::Engine::Current(); }

}  // namespace

std::string Locale::ShortCodeOfTag(std::string_view tag) {
  // These come before the two-character cut, which would make "fi" of "fil-PH" and "zh" of both
  // Chinese scripts.
  for (std::string_view code : {"zh-Hans", "zh-Hant", "pt-BR", "fil"})
    if (tag.find(code) != std::string_view::npos) return std::string(code);
  if (tag.size() < 2) return "en";
  return std::string(tag.substr(0, 2));
}

std::string Locale::GetShortCode() {
  const auto& preferences = Running().System<qe::Preferences>();
  // A stored code is returned as it is, without passing through ShortCodeOfTag.
  if (preferences.HasKey(_shortCodeKey)) return preferences.GetString(_shortCodeKey, "");
  return ShortCodeOfTag(quillory::platform::MyNativeBindings::_getPreferenceLanguageString());
}

std::string Locale::CurrentLanguage() {
  const std::string code = GetShortCode();
  const auto& languages = Running().System<qe::Localization>().Languages();
  const auto row = std::ranges::find(languages, code, &qe::Language::code);
  return qe::AsciiLower(row == languages.end() ? defaultLanguage : row->name);
}

std::string Locale::GetDeviceShortCode() {
  return quillory::platform::MyNativeBindings::_getPreferenceLanguageString();
}

void Locale::SetShortCode(std::string_view code) { Running().System<qe::Preferences>().SetString(_shortCodeKey, code); }

std::string Locale::SpriteNameOfResource(std::string_view path) {
  std::string name(path);
  std::ranges::replace(name, '/', '-');
  return name;
}

std::string Locale::LocalizedPathForResources(std::string_view name) {
  std::string localized = std::string(kResourceFolder) + CurrentLanguage() + "/" + std::string(name);
  // The library knows pictures by their joined names, so the path is converted for the test but
  // returned with its slashes. The English path is returned untested.
  if (Running().System<qe::SpriteLibrary>().Has(SpriteNameOfResource(localized))) return localized;
  return std::string(kResourceFolder) + qe::AsciiLower(defaultLanguage) + "/" + std::string(name);
}
