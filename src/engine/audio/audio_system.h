// The engine's audio: the back end, the global mute, and the per-frame work that
// keeps every playing source in step with its fields.
//
//     auto& audio = engine.System<AudioSystem>();
//     audio.UseBackend(OpenAudioBackend(options.headless));  // once, at start-up
//     engine.System<ClipLibrary>().AddFolder(soundsFolder);
//     audio.SetMuted(options.mute);
//
// Until UseBackend is called the system plays on a SilentAudioBackend, which is what tests use.
// Each frame, at the input phase, the back end advances by the frame's unscaled time (sounds don't
// follow the time scale); at the end of the frame, changed source fields reach the back end.
// While the application is in the background every sound is paused.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/system.h"

namespace qe {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Replaces the back end; whatever played on the previous one stops.
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }
  const AudioBackend& Backend() const { return *backend_; }

  // Silences every source (they keep playing, unheard).
  void SetMuted(bool muted);
  bool Muted() const { return muted_; }
  bool ApplicationPaused() const { return applicationPaused_; }

  void RunPhase(FramePhase phase) override;

 private:
  friend class AudioSource;
  void Track(AudioSource& source);
  void SyncAll();

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Weak<AudioSource>> playing_;  // sources that have started a voice
  bool muted_ = false;
  bool applicationPaused_ = false;
  double lastAdvance_ = 0;  // unscaled engine time of the last advance
  Event<bool>::Id pauseListener_ = 0;
};

}  // namespace qe
