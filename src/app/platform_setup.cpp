/*
 * Passes the parsed options and the process environment on to the engine's systems before the
 * first scene loads. The order matters: the languages must already be known to the localization,
 * and the settings are loaded before the device services and the content set-up use them.
 */
#include "app/platform_setup.h"

#include <cstdio>
#include <memory>

#include "app/game_services.h"
#include "bundles/content_setup.h"
#include "engine/localization/localization.h"
#include "engine/storage/data_folder.h"
#include "platform/app_settings.h"
#include "platform/desktop_device_services.h"
#include "platform/device_language.h"
#include "platform/my_native_bindings.h"
#include "platform/settings_file.h"
#include "platform/sound_trace.h"
#include "platform/wall_clock.h"
#include "session/game_manager.h"

namespace quillory {

void PreparePlatform(qe::Engine& engine, const Options& options) {
  auto& localization = engine.System<qe::Localization>();
  localization.SetDevice(
      platform::ReadDeviceLanguage(platform::ProcessEnvironment(), options.language, localization.Languages()));

  auto& settings = engine.System<platform::AppSettings>();
  platform::LoadSettings(settings, DefaultAssetsFolder(), qe::DataFolder() / "settings.json");
  // An explicit --lang replaces the environment here as well, so the device services get their
  // language tag from the same choice.
  const std::string locale =
      options.language.empty() ? platform::DeviceLocale(platform::ProcessEnvironment()) : options.language;
  platform::InstallDeviceServices(
      engine, std::make_unique<platform::DesktopDeviceServices>(
                  settings, platform::PreferredLanguageTag(locale),
                  options.headless ? platform::DesktopOpener::LogOnly : platform::DesktopOpener::Launch));

  auto& clock = engine.System<platform::WallClock>();
  // A given moment wins even in a window. Headless runs without one match neither branch and leave
  // the clock at its own start.
  if (options.now)
    clock.Pin(options.now->unixSeconds, options.now->localOffsetSeconds);
  else if (!options.headless)
    clock.UseDeviceClock();

  if (options.traceSounds)
    engine.System<platform::SoundTrace>().SetSink([](const std::string& line) {
      std::printf("%s\n", line.c_str());
      // Flushed line by line, so a program reading through a pipe sees each sound as it starts.
      std::fflush(stdout);
    });

  // RunGame calls ChooseSessionFor before this function, so a pack set here is not overwritten by
  // that call.
  if (options.pack) QuilloryHelpers::GameManager::SetCurrentPack(*options.pack);

  StageUtils::PrepareContent(engine, {.contentServerUrl = settings.contentServerUrl,
                                      .applicationId = settings.applicationId,
                                      .buildNumber = platform::MyNativeBindings::GetBuildNumber(),
                                      .version = QUILLORY_VERSION,
                                      .assetsFolder = DefaultAssetsFolder(),
                                      .offline = options.offline});
}

}  // namespace quillory
