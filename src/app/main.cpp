// The game binary: parses the flags, sets up the engine and its services, loads the first scene and
// runs the frame loop.
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/game_services.h"
#include "app/options.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace {

// The scene a fresh process opens until the game's own start-up scene exists.
constexpr const char* kFirstScene = "Demo";
constexpr double kFrameSeconds = 1.0 / 60.0;

std::unique_ptr<qe::Clock> MakeClock(bool headless) {
  if (headless) return std::make_unique<qe::VirtualClock>(kFrameSeconds);
  return std::make_unique<qe::RealClock>();
}

// Runs frames on the real clock at 60 per second until `frames` ran (0: until interrupted).
void RunPaced(qe::Engine& engine, int frames) {
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; frames == 0 || i < frames; ++i) {
    engine.RunFrame();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = quillory::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;

  if (options->seed) qe::Random::Seed(*options->seed);
  if (!options->dataDir.empty()) qe::SetDataFolder(options->dataDir);

  qe::Engine engine(MakeClock(options->headless));
  quillory::GameServices services(engine, quillory::DefaultAssetsFolder(), quillory::DefaultSoundsFolder());
  engine.System<qe::Preferences>();
  auto& audio = engine.System<qe::AudioSystem>();
  audio.UseBackend(qe::OpenAudioBackend(options->headless || options->mute));
  audio.SetMuted(options->mute);

  const std::string scene = options->scene.empty() ? kFirstScene : options->scene;
  if (!engine.SceneExists(scene)) {
    std::fprintf(stderr, "quillory: there is no scene named '%s'\n", scene.c_str());
    return 2;
  }
  if (!engine.LoadScene(scene) || engine.activeScene().name() != scene) {
    std::fprintf(stderr, "quillory: scene '%s' could not be loaded: %s\n", scene.c_str(),
                 engine.lastSceneError().c_str());
    return 1;
  }

  if (options->headless) {
    engine.RunFrames(options->frames > 0 ? options->frames : 1);
  } else {
    std::printf("quillory: playing '%s' without a window (drawing is not built yet); Ctrl+C quits\n", scene.c_str());
    RunPaced(engine, options->frames);
  }
  std::printf("quillory: ran %lld frames of '%s' (%.2f s)\n", static_cast<long long>(engine.time().frameCount),
              engine.activeScene().name().c_str(), engine.time().time);
  return 0;
}
