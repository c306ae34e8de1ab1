/*
 * Forwards the game's questions to the device services of the current engine. Nothing is kept
 * between calls, so services installed later answer from the next call on. An engine must be
 * current whenever one of these is called.
 */
#include "platform/my_native_bindings.h"

#include "engine/scene/engine.h"
#include "platform/app_settings.h"
#include "platform/device_services.h"

namespace quillory::platform {
namespace {

DeviceServices& Device() { return DeviceServicesOf(qe::Engine::Current()); }

}  // namespace

std::string MyNativeBindings::_getPreferenceLanguageString() { return Device().PreferredLanguage(); }

std::string MyNativeBindings::GetBuildNumber() { return Device().BuildNumber(); }

bool MyNativeBindings::CanOpenApplication(std::string_view bundle) {
  // The app's own id is compared first, so it counts as installed even when the device services
  // don't list it, and they aren't asked in that case.
  return bundle == qe::Engine::Current().System<AppSettings>().applicationId || Device().CanOpenApplication(bundle);
}

bool MyNativeBindings::StartApplication(std::string_view bundle) { return Device().LaunchApplication(bundle); }

void MyNativeBindings::OpenNotificationIntent() { Device().OpenNotificationSettings(); }

void MyNativeBindings::openSettingIntent() { Device().OpenApplicationSettings(); }

}  // namespace quillory::platform
