// What the device does for the game beyond the engine: its preferred language, the build number,
// whether another app is installed, the system's settings pages and the URL opener. The game asks
// through `MyNativeBindings` and `OpenUrlChecked`; those reach the services installed on the engine:
//
//     InstallDeviceServices(engine, std::make_unique<RecordingDeviceServices>());  // a test
//     DeviceServicesOf(engine).CanOpenApplication("com.example.app");
//
// Without an installed one an engine gets the desktop's (desktop_device_services.h) made from its
// `AppSettings`. A phone build installs its own implementation behind the same interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/system.h"

namespace qe {
class Engine;
}

namespace quillory::platform {

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  // A language tag that starts with the two-letter language code ("en-US") and holds "zh-Hans",
  // "zh-Hant", "pt-BR" or "fil" for those languages; at least two characters.
  virtual std::string PreferredLanguage() = 0;
  // The build number as text; "" when the build has none.
  virtual std::string BuildNumber() = 0;
  virtual bool CanOpenApplication(std::string_view bundle) = 0;
  // Starts an installed app; whether it was started.
  virtual bool LaunchApplication(std::string_view bundle) = 0;
  // The system's notification settings page of this app.
  virtual void OpenNotificationSettings() = 0;
  // The system's details page of this app.
  virtual void OpenApplicationSettings() = 0;
  // Hands an address the caller has checked (url_opener.h) to the system's opener; whether it was.
  virtual bool OpenAddress(const std::string& address) = 0;
};

// Keeps the engine's device services.
class DeviceServicesSlot final : public qe::EngineSystem {
 public:
  explicit DeviceServicesSlot(qe::Engine& engine) : engine_(engine) {}
  DeviceServices& Get();
  void Install(std::unique_ptr<DeviceServices> services) { services_ = std::move(services); }

 private:
  qe::Engine& engine_;
  std::unique_ptr<DeviceServices> services_;
};

void InstallDeviceServices(qe::Engine& engine, std::unique_ptr<DeviceServices> services);
DeviceServices& DeviceServicesOf(qe::Engine& engine);

}  // namespace quillory::platform
