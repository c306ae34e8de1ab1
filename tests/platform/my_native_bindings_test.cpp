/*
 * Checks the path from the static native calls to the device services of the running engine, and
 * then the desktop's own version of those services. The first part installs a recorder that
 * answers from preset fields and counts what it is asked to open. The desktop part covers the
 * language tag taken from a locale, the app list taken from the settings, and addresses that are
 * either logged or handed to xdg-open.
 */
#include "platform/my_native_bindings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "platform/app_settings.h"
#include "platform/desktop_device_services.h"
#include "platform/recording_device_services.h"
#include "platform/runtime_config.h"

namespace quillory::platform {
namespace {

TEST(MyNativeBindingsTest, CallsReachTheRunningEnginesDeviceServices) {
  qe::Engine engine;
  // The calls below take no engine argument, so an engine with these services must be alive before
  // the first of them.
  auto& device = RecordingDeviceServices::InstallOn(engine);
  device.preferredLanguage = "pt-BR";
  device.buildNumber = "57";
  device.installedApps = {"com.example.installed"};

  EXPECT_EQ(MyNativeBindings::_getPreferenceLanguageString(), "pt-BR");
  EXPECT_EQ(MyNativeBindings::GetBuildNumber(), "57");
  EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.example.installed"));
  EXPECT_FALSE(MyNativeBindings::CanOpenApplication("com.example.missing"));
  EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.zarvino.quillory"));  // this app, always
  MyNativeBindings::OpenNotificationIntent();
  MyNativeBindings::openSettingIntent();
  MyNativeBindings::openSettingIntent();
  EXPECT_EQ(device.notificationSettingsOpened, 1);
  // The two pages are opened a different number of times, so a call routed to the wrong one shows
  // in the counts.
  EXPECT_EQ(device.applicationSettingsOpened, 2);
  EXPECT_TRUE(device.openedAddresses.empty());
}

TEST(MyNativeBindingsTest, TheBuildNumberIsTheGeneratedConfigsVersionCode) {
  qe::Engine engine;
  // 0.1.0 is 100, 1.2.3 is 10203: major × 10000 + minor × 100 + patch.
  int major = 0, minor = 0, patch = 0;
  ASSERT_EQ(std::sscanf(QUILLORY_VERSION, "%d.%d.%d", &major, &minor, &patch), 3);
  // Minor and patch have two digits each in this number. From 100 up they would run into the next
  // part: 0.100.0 and 1.0.0 both give 10000.
  EXPECT_EQ(MyNativeBindings::GetBuildNumber(), std::to_string(major * 10000 + minor * 100 + patch));
  EXPECT_EQ(BuildNumberOf(R"({"appVersionCode": "57"})"), "57");
  EXPECT_EQ(BuildNumberOf(R"({"versionName": "1.0"})"), "");
  EXPECT_EQ(BuildNumberOf("not json"), "");
}

// The encoding after the dot is dropped and underscores become hyphens. Chinese gains a script,
// Hant for TW and Hans for CN or no region, unless the locale names one already. What holds no
// usable language, such as "C" or a single letter, becomes "en".
TEST(DesktopDeviceServicesTest, ThePreferredLanguageIsATagOfTheDesktopsLocale) {
  const struct {
    const char* locale;
    const char* tag;
  } cases[] = {
      {"pt_BR.UTF-8", "pt-BR"},
      {"en_GB.UTF-8", "en-GB"},
      {"fil_PH", "fil-PH"},
      {"zh_CN.UTF-8", "zh-Hans-CN"},
      {"zh_TW", "zh-Hant-TW"},
      {"zh_Hant_HK", "zh-Hant-HK"},
      {"zh", "zh-Hans"},
      {"ja", "ja"},
      {"C.UTF-8", "en"},
      {"", "en"},
      {"x", "en"},
  };
  for (const auto& c : cases) EXPECT_EQ(PreferredLanguageTag(c.locale), c.tag) << c.locale;
}

TEST(DesktopDeviceServicesTest, InstalledAppsComeFromTheSettingsAndSettingsPagesAreLoggedOnly) {
  AppSettings settings;
  settings.installedApps = {"com.example.one"};
  DesktopDeviceServices desktop(settings, "en", DesktopOpener::LogOnly);
  EXPECT_TRUE(desktop.CanOpenApplication("com.example.one"));
  EXPECT_FALSE(desktop.CanOpenApplication("com.example.two"));
  qe::LogCapture log;
  desktop.OpenNotificationSettings();
  desktop.OpenApplicationSettings();
  // In LogOnly mode the address still counts as opened, although it only reaches the log.
  EXPECT_TRUE(desktop.OpenAddress("https://maker.example/"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "Device: the notification settings of com.zarvino.quillory asked for; a desktop has none",
                             "Device: the application details of com.zarvino.quillory asked for; a desktop has none",
                             "URL opener: https://maker.example/"}));
}

// A stand-in `xdg-open` first on the PATH writes down how many arguments it got and the first one.
TEST(DesktopDeviceServicesTest, TheOpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
  qe::testing::TempFolder bin;
  // The script writes to a .tmp file and renames it at the end, so once the .out file exists it is
  // complete and the wait below cannot read half of it.
  qe::testing::WriteFile(bin / "xdg-open",
                         "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.out\"\n");
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The old PATH stays behind the new folder because the script itself still has to find mv.
  setenv("PATH", (bin.Path().string() + ":" + path).c_str(), 1);
  AppSettings settings;
  DesktopDeviceServices desktop(settings, "en", DesktopOpener::Launch);
  qe::LogCapture log;
  // A shell would act on much of this text: ; and & end a command, ${IFS} expands to blanks and
  // $(id) runs a program.
  const std::string address = "https://maker.example/a;touch${IFS}pwned&b=$(id)'\"";
  const bool handed = desktop.OpenAddress(address);
  // PATH belongs to the whole process, so it is restored before the ASSERT, which would leave the
  // test early.
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(handed);
  // The opener runs as a process of its own and may finish after OpenAddress returns; the wait
  // gives it up to 500 × 10 ms, 5 seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(bin / "xdg-open.out"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(qe::testing::ReadFile(bin / "xdg-open.out"), "1\n" + address + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace quillory::platform
