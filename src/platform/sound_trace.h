// A line for every sound, voice and melody that starts, for scripts and people that check what was
// heard (--trace-sounds): "sound 12.350 click", "voice 3.200 voice-space", "music 0.000 game-bg-menu",
// with the engine's unscaled time in seconds.
//
// The starts are reported where they happen: the sound facade (sounds and voices), the audio
// controller (every melody, the facade's and BackgroundMusic's) and PlayOneShot. A component that
// plays on an audio source of its own reports with TraceSoundStart. Without a SoundTrace system
// nothing is written and reporting costs a lookup.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/system.h"

namespace qe {
class Engine;
}

namespace quillory::platform {

enum class SoundKind { Sound, Voice, Music };

class SoundTrace final : public qe::EngineSystem {
 public:
  using Sink = std::function<void(const std::string& line)>;

  explicit SoundTrace(qe::Engine& engine) : engine_(engine) {}

  // Where the lines go (the binary: stdout). Until set, lines are dropped.
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  void Started(SoundKind kind, std::string_view clipName);

 private:
  const qe::Engine& engine_;
  Sink sink_;
};

// Reports a start to the engine's SoundTrace, if it has one (nothing for a null clip).
void TraceSoundStart(qe::Engine& engine, SoundKind kind, const qe::AudioClipRef& clip);
// The same on the current engine; for code that plays without an engine at hand (the sound facade).
void TraceSoundStart(SoundKind kind, const qe::AudioClipRef& clip);

}  // namespace quillory::platform
