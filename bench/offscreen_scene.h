// A scene of the game's documents (and the fixtures') opened in a 1920 × 1080 offscreen picture, with
// the silent audio back end and the long-lived audio services the game binary makes before its first
// scene, so a benchmark can time whole frames: update and draw.
#pragma once

#include <memory>
#include <string>

#include "app/game_services.h"
#include "audio/long_lived_audio_services.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/core/result.h"
#include "engine/scene/engine.h"
#include "engine/video/video_front_end.h"
#include "fixtures/fixtures.h"

namespace quillory {

struct OffscreenScene {
  qe::Engine engine;
  GameServices services{engine, DefaultAssetsFolder(), DefaultSoundsFolder()};
  std::unique_ptr<qe::VideoFrontEnd> video;

  // Opens the picture and loads `scene`, or says why either fails.
  qe::Status Open(const std::string& scene) {
    AddFixtures(services);
    engine.System<qe::AudioSystem>().UseBackend(qe::OpenAudioBackend(true));
    CreateLongLivedAudioServices(engine);
    qe::VideoOptions options;
    options.width = 1920;
    options.height = 1080;
    options.headless = true;
    auto opened = qe::VideoFrontEnd::Open(engine, options);
    if (!opened) return qe::Failure{opened.Message()};
    video = std::move(*opened);
    return engine.LoadScene(scene);
  }
  void RunAndDraw() {
    engine.RunFrame();
    video->Draw();
  }
};

}  // namespace quillory
