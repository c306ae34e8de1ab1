/*
 * Answers the game's questions to the device on a desktop. Launching an application and opening an
 * address both log first and then follow `opener_`: LogOnly reports success without starting
 * anything. The application folders are worked out once, in the constructor, while the entries in
 * them are looked up at each call, so an app installed during the run in one of those folders is
 * found.
 */
#include "platform/desktop_device_services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "platform/desktop_applications.h"
#include "platform/device_language.h"
#include "platform/runtime_config.h"

namespace quillory::platform {
namespace {

bool IsTraditionalChineseRegion(std::string_view region) { return region == "TW" || region == "HK" || region == "MO"; }

// Starts `xdg-open address` without a shell and reaps it when it ends.
bool LaunchOpener(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    qe::Log("URL opener: xdg-open couldn't be started: " + std::string(std::strerror(failed)));
    return false;
  }
  // The exit status isn't looked at, so a true result says that xdg-open started, not that the
  // address opened.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

std::string PreferredLanguageTag(std::string_view locale) {
  std::string code = CultureCode(locale);
  if (code.size() < 2) return "en";
  if (code == "zh" || code.starts_with("zh-")) {
    // Skips "zh-". For a bare "zh" the `min` keeps the start at 2, so the rest is empty and the
    // result is "zh-Hans" without a trailing hyphen. "zh-HK" gives "zh-Hant-HK", and a code that
    // already names its script stays as it is; the comparison relies on the casing CultureCode
    // applies.
    const std::string_view rest = std::string_view(code).substr(std::min<std::size_t>(3, code.size()));
    if (!rest.starts_with("Hans") && !rest.starts_with("Hant"))
      code = std::string(IsTraditionalChineseRegion(rest) ? "zh-Hant" : "zh-Hans") + (rest.empty() ? "" : "-") +
             std::string(rest);
  }
  return code;
}

// `settings` is kept by reference and must outlive this object.
DesktopDeviceServices::DesktopDeviceServices(const AppSettings& settings, std::string preferredLanguage,
                                             DesktopOpener opener)
    : settings_(settings),
      preferredLanguage_(std::move(preferredLanguage)),
      opener_(opener),
      applicationFolders_(XdgApplicationFolders()) {}

std::string DesktopDeviceServices::BuildNumber() { return BuildNumberOf(AndroidRuntimeConfig()); }

bool DesktopDeviceServices::CanOpenApplication(std::string_view bundle) {
  // An id listed in `installedApps` counts as openable even without a desktop entry, although
  // LaunchApplication then returns false for it.
  return std::ranges::find(settings_.installedApps, bundle) != settings_.installedApps.end() ||
         HasDesktopEntry(bundle, applicationFolders_);
}

bool DesktopDeviceServices::LaunchApplication(std::string_view bundle) {
  qe::Log("Launcher: " + std::string(bundle));
  if (!HasDesktopEntry(bundle, applicationFolders_)) return false;
  // The entry must exist in LogOnly mode too; only the start itself is left out.
  return opener_ == DesktopOpener::LogOnly || LaunchDesktopEntry(bundle);
}

void DesktopDeviceServices::OpenNotificationSettings() {
  qe::Log("Device: the notification settings of " + settings_.applicationId + " asked for; a desktop has none");
}

void DesktopDeviceServices::OpenApplicationSettings() {
  qe::Log("Device: the application details of " + settings_.applicationId + " asked for; a desktop has none");
}

bool DesktopDeviceServices::OpenAddress(const std::string& address) {
  qe::Log("URL opener: " + address);
  return opener_ == DesktopOpener::LogOnly || LaunchOpener(address);
}

}  // namespace quillory::platform
