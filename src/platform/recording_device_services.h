// Device services for tests: answers what the test sets and records what it was asked to open.
//
//     auto& device = RecordingDeviceServices::InstallOn(engine);
//     device.buildNumber = "57";
//     ... EXPECT_EQ(device.openedAddresses, ...);
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device_services.h"

namespace quillory::platform {

class RecordingDeviceServices final : public DeviceServices {
 public:
  // Installs a new one on the engine, which owns it.
  static RecordingDeviceServices& InstallOn(qe::Engine& engine);

  std::string preferredLanguage = "en-US";
  std::string buildNumber = "1";
  std::vector<std::string> installedApps;

  std::vector<std::string> openedAddresses;
  std::vector<std::string> launchedApps;
  int notificationSettingsOpened = 0;
  int applicationSettingsOpened = 0;

  std::string PreferredLanguage() override { return preferredLanguage; }
  std::string BuildNumber() override { return buildNumber; }
  bool CanOpenApplication(std::string_view bundle) override {
    return std::ranges::find(installedApps, bundle) != installedApps.end();
  }
  bool LaunchApplication(std::string_view bundle) override {
    launchedApps.emplace_back(bundle);
    return CanOpenApplication(bundle);
  }
  void OpenNotificationSettings() override { ++notificationSettingsOpened; }
  void OpenApplicationSettings() override { ++applicationSettingsOpened; }
  bool OpenAddress(const std::string& address) override {
    openedAddresses.push_back(address);
    return true;
  }
};

}  // namespace quillory::platform
