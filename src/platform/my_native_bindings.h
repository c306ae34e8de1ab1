// The device's answers and pages, as the game asks for them: the preferred language, the build
// number, whether an app is installed, and the system's settings pages of this app. Every call goes
// to the device services of the running engine (device_services.h) and returns at once.
#pragma once

#include <string>
#include <string_view>

namespace quillory::platform {

class MyNativeBindings {
 public:
  // The device's preferred language tag ("en-US", "zh-Hans-CN", "pt-BR", "fil-PH").
  static std::string _getPreferenceLanguageString();  // NOLINT(readability-identifier-naming): the design's name
  // The "appVersionCode" of the built-in "android-runtime-config"; "" when it has none.
  static std::string GetBuildNumber();
  // Whether an app with this package id is installed; this app always is.
  static bool CanOpenApplication(std::string_view bundle);
  // Starts an installed app (Android: its launch intent from the current activity); whether it was.
  static bool StartApplication(std::string_view bundle);
  // The system's notification settings of this app.
  static void OpenNotificationIntent();
  // The system's details page of this app.
  static void openSettingIntent();  // NOLINT(readability-identifier-naming): the design's name
};

}  // namespace quillory::platform
