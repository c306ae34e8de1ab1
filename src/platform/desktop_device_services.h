// The desktop's stand-ins for the device's services. The preferred language is the one the desktop's
// locale names; the build number comes from the built-in "android-runtime-config"; the installed
// apps are the settings' `installedApps` and those with a desktop entry in the XDG application folders
// (desktop_applications.h; `MyNativeBindings` adds this app itself), started through that entry. A
// desktop has no settings pages of an app: asking for one is logged and nothing opens. An address goes
// to `xdg-open` as its one argument, started without a shell, or, in runs without a window, is only
// logged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app_settings.h"
#include "platform/device_services.h"

namespace quillory::platform {

enum class DesktopOpener { Launch, LogOnly };

// The preferred-language tag of a desktop locale text ("pt_BR.UTF-8" → "pt-BR", "zh_TW" →
// "zh-Hant-TW", "zh_CN" → "zh-Hans-CN"); "en" for the invariant culture and for a text too short
// to name a language.
std::string PreferredLanguageTag(std::string_view locale);

class DesktopDeviceServices final : public DeviceServices {
 public:
  DesktopDeviceServices(const AppSettings& settings, std::string preferredLanguage, DesktopOpener opener);

  std::string PreferredLanguage() override { return preferredLanguage_; }
  std::string BuildNumber() override;
  bool CanOpenApplication(std::string_view bundle) override;
  bool LaunchApplication(std::string_view bundle) override;
  void OpenNotificationSettings() override;
  void OpenApplicationSettings() override;
  bool OpenAddress(const std::string& address) override;

 private:
  const AppSettings& settings_;
  std::string preferredLanguage_;
  DesktopOpener opener_;
  std::vector<std::filesystem::path> applicationFolders_;
};

}  // namespace quillory::platform
