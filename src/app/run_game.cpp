#include "app/run_game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "app/autoplay/app_autoplay.h"
#include "app/autoplay/autoplay_run.h"
#include "app/game_services.h"
#include "app/options.h"
#include "app/platform_setup.h"
#include "app/script/script_run.h"
#include "app/session_for_scene.h"
#include "app/timed_screenshot.h"
#include "audio/long_lived_audio_services.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/video/video_front_end.h"

namespace {

// The scene a run opens without --scene: the start-up scene, whose intro leads to the main menu.
constexpr const char* kFirstScene = "StartUp";
constexpr double kFrameSeconds = 1.0 / 60.0;
// Autoplay without --frames gives up after five virtual minutes, that of the app path after an hour.
constexpr int kAutoplayFrames = 5 * 60 * 60;
constexpr int kAppAutoplayFrames = 60 * 60 * 60;
// After the reward the picture waits until the popup's buttons and the first balloons are in.
constexpr double kRewardShowSeconds = 3;
constexpr int kAutoplayFailed = 3;

std::unique_ptr<qe::Clock> MakeClock(bool headless) {
  if (headless) return std::make_unique<qe::VirtualClock>(kFrameSeconds);
  return std::make_unique<qe::RealClock>();
}

// Runs and draws frames at 60 per second until the window closes, the game quits or `frames` ran
// (0: no limit).
void RunWindowed(qe::Engine& engine, qe::VideoFrontEnd& video, int frames) {
  const auto step =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameSeconds));
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; (frames == 0 || i < frames) && !engine.QuitRequested() && video.PumpEvents(); ++i) {
    engine.RunFrame();
    video.DrawFrame();
    next += step;
    const auto now = std::chrono::steady_clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else
      next = now;  // late: don't try to catch up with a burst of frames
  }
}

// Lets the bot play; prints when the reward came. The exit code, or nothing when the run goes on
// (also when the game quit before its reward).
std::optional<int> Autoplay(qe::Engine& engine, const quillory::Options& options,
                            const std::function<void()>& afterFrame) {
  const auto outcome = quillory::RunAutoplay(engine, options.frames > 0 ? options.frames : kAutoplayFrames, afterFrame);
  if (engine.QuitRequested()) return std::nullopt;
  if (!outcome.failure.empty()) {
    std::fprintf(stderr, "%s\n", outcome.failure.c_str());
    return kAutoplayFailed;
  }
  if (!outcome.rewarded) {
    std::fprintf(stderr, "autoplay: no reward after %lld frames\n", static_cast<long long>(engine.Time().frameCount));
    return kAutoplayFailed;
  }
  std::printf("autoplay: reward at %.2f s\n", outcome.rewardTime);
  if (!options.screenshot.empty() && !options.screenshotAt) engine.RunFor(kRewardShowSeconds);
  return std::nullopt;
}

}  // namespace

namespace quillory {

int RunGame(int argc, char** argv, const std::function<void(GameServices&)>& extend) {
  int exitCode = 0;
  const auto options = quillory::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;

  if (options->seed) qe::Random::Seed(*options->seed);
  if (!options->dataDir.empty()) qe::SetDataFolder(options->dataDir);

  qe::Engine engine(MakeClock(options->headless));
  quillory::GameServices services(engine, quillory::DefaultAssetsFolder(), quillory::DefaultSoundsFolder());
  if (extend) extend(services);
  engine.System<qe::Preferences>();
  auto& audio = engine.System<qe::AudioSystem>();
  audio.UseBackend(qe::OpenAudioBackend(options->headless || options->mute));
  audio.SetMuted(options->mute);
  // The services the start-up scene will create, made here so that any scene can be the first.
  CreateLongLivedAudioServices(engine);

  if (options->autoplay && !options->headless) {
    std::fprintf(stderr, "quillory: --autoplay needs --headless\n");
    return 2;
  }
  if (!options->script.empty() && !options->headless) {
    std::fprintf(stderr, "quillory: --script needs --headless\n");
    return 2;
  }
  if (options->screenshotAt && (!options->headless || options->screenshot.empty())) {
    std::fprintf(stderr, "quillory: --screenshot-at needs --headless and --screenshot\n");
    return 2;
  }

  const std::string scene = options->scene.empty() ? kFirstScene : options->scene;
  if (!engine.SceneExists(scene)) {
    std::fprintf(stderr, "quillory: there is no scene named '%s'\n", scene.c_str());
    return 2;
  }
  // The screen has its size before the first scene wakes: scenes place things by it.
  qe::VideoOptions videoOptions;
  videoOptions.width = options->windowWidth;
  videoOptions.height = options->windowHeight;
  videoOptions.fullscreen = options->fullscreen;
  videoOptions.headless = options->headless;
  auto opened = qe::VideoFrontEnd::Open(engine, videoOptions);
  if (!opened) {
    std::fprintf(stderr, "quillory: no window could be opened: %s (try --headless)\n", opened.Message().c_str());
    return 1;
  }
  const std::unique_ptr<qe::VideoFrontEnd> video = std::move(*opened);

  // The script is read before the first scene loads and listens to the log from then on.
  std::optional<quillory::ScriptRunner> script;
  if (!options->script.empty()) {
    auto commands = quillory::ReadScriptFile(options->script);
    if (!commands) {
      std::fprintf(stderr, "script %s\n", commands.Message().c_str());
      return quillory::kScriptFailed;
    }
    script.emplace(engine, std::move(*commands),
                   [&](const std::filesystem::path& file) { return video->SaveScreenshot(file); });
  }

  quillory::ChooseSessionFor(scene);
  quillory::PreparePlatform(engine, *options);
  if (const qe::Status loaded = engine.LoadScene(scene); !loaded || engine.ActiveScene().Name() != scene) {
    std::fprintf(stderr, "quillory: scene '%s' could not be loaded: %s\n", scene.c_str(), loaded.Message().c_str());
    return 1;
  }

  std::optional<quillory::TimedScreenshot> timed;
  if (options->screenshotAt) timed.emplace(engine, *video, *options->screenshotAt, options->screenshot);
  const auto afterFrame = [&] {
    if (options->drawEveryFrame) video->Draw();
    if (timed) timed->AfterFrame();
  };
  const auto runFrame = [&] {
    engine.RunFrame();
    afterFrame();
  };
  if (script) {
    if (const int code = quillory::RunScript(engine, *script, options->script, afterFrame); code != 0) return code;
  } else if (options->autoplay && options->scene.empty()) {
    const auto end =
        quillory::RunAppAutoplay(engine, options->frames > 0 ? options->frames : kAppAutoplayFrames, afterFrame);
    std::fprintf(end.exitCode == 0 ? stdout : stderr, "%s\n", end.message.c_str());
    if (end.exitCode != 0) return end.exitCode;
  } else if (options->autoplay) {
    if (const auto failed = Autoplay(engine, *options, afterFrame)) return *failed;
  } else if (options->headless && !timed) {
    for (int i = 0; i < std::max(options->frames, 1) && !engine.QuitRequested(); ++i) runFrame();
  } else if (!options->headless) {
    RunWindowed(engine, *video, options->frames);
  }
  // Up to the picture's moment, whatever ran before, unless the game quit.
  while (timed && !timed->Taken() && !engine.QuitRequested()) runFrame();

  if (timed && !timed->Taken()) {
    std::fprintf(stderr, "quillory: the game quit before the screenshot's moment; no picture was taken\n");
  } else if (timed) {
    if (!timed->Written()) {
      std::fprintf(stderr, "quillory: the screenshot could not be written to '%s'\n", options->screenshot.c_str());
      return 1;
    }
  } else if (options->screenshot.empty()) {
    if (options->headless) video->Draw();  // the last frame is drawn offscreen all the same
  } else if (!video->SaveScreenshot(options->screenshot)) {
    std::fprintf(stderr, "quillory: the screenshot could not be written to '%s'\n", options->screenshot.c_str());
    return 1;
  }
  engine.System<qe::Preferences>().Save();
  return 0;
}

}  // namespace quillory
