#include "app/platform_setup.h"

#include <cstdio>

#include "app/game_services.h"
#include "bundles/content_setup.h"
#include "engine/localization/localization.h"
#include "platform/device_language.h"
#include "platform/sound_trace.h"
#include "platform/wall_clock.h"
#include "session/game_manager.h"

namespace quillory {

void PreparePlatform(qe::Engine& engine, const Options& options) {
  auto& localization = engine.System<qe::Localization>();
  localization.SetDevice(
      platform::ReadDeviceLanguage(platform::ProcessEnvironment(), options.language, localization.Languages()));

  auto& clock = engine.System<platform::WallClock>();
  if (options.now)
    clock.Pin(options.now->unixSeconds, options.now->localOffsetSeconds);
  else if (!options.headless)
    clock.UseDeviceClock();

  if (options.traceSounds)
    engine.System<platform::SoundTrace>().SetSink([](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    });

  if (options.pack) QuilloryHelpers::GameManager::SetCurrentPack(*options.pack);

  StageUtils::PrepareContent(engine, {.contentServerUrl = "",
                                      .applicationId = "com.zarvino.quillory",
                                      .buildNumber = "",
                                      .version = QUILLORY_VERSION,
                                      .assetsFolder = DefaultAssetsFolder(),
                                      .offline = options.offline});
}

}  // namespace quillory
