/*
 * Gives each engine one set of device services. Whatever was installed in the slot is handed out,
 * and an empty slot is filled with the desktop's on the first request, so a test or a phone build
 * has to install its own before that to keep the desktop's from being made.
 */
#include "platform/device_services.h"

#include "engine/scene/engine.h"
#include "platform/app_settings.h"
#include "platform/desktop_device_services.h"
#include "platform/device_language.h"

namespace quillory::platform {

DeviceServices& DeviceServicesSlot::Get() {
  // The locale is read from the environment only here, so a later change of the variables doesn't
  // reach services already made.
  if (!services_)
    services_ = std::make_unique<DesktopDeviceServices>(engine_.System<AppSettings>(),
                                                        PreferredLanguageTag(DeviceLocale(ProcessEnvironment())),
                                                        DesktopOpener::LogOnly);
  return *services_;
}

void InstallDeviceServices(qe::Engine& engine, std::unique_ptr<DeviceServices> services) {
  // Installing replaces and destroys the services held before, so a reference from an earlier
  // DeviceServicesOf dangles afterwards.
  engine.System<DeviceServicesSlot>().Install(std::move(services));
}

DeviceServices& DeviceServicesOf(qe::Engine& engine) { return engine.System<DeviceServicesSlot>().Get(); }

}  // namespace quillory::platform
