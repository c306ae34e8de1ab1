// What plays sounds: one interface, two back ends (SDL2_mixer, and a silent one for tests and
// headless runs). The engine talks to it in voices: one playing instance of a clip each.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace qe {

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// How a voice plays. The volume is the one heard, every mute already applied.
struct VoiceSettings {
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed: 2 is an octave up and half as long
  bool loop = false;
  int priority = 128;  // 0 is the most important, 256 the least
  bool paused = false;

  bool operator==(const VoiceSettings&) const = default;
};

enum class VoiceState { Playing, Paused, Stopped };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view Name() const = 0;

  // Starts `clip` from its beginning. kNoVoice when it can't play (no channel left for a sound of
  // this priority, a clip that can't be decoded).
  virtual VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings) = 0;
  // Applies new settings to a voice that is still there (unknown voices are ignored).
  virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Stopped once the voice was stopped, ended, or gave way to a more important one.
  virtual VoiceState State(VoiceId voice) const = 0;
  // Seconds into the clip (0 for a voice that is no longer there).
  virtual double Position(VoiceId voice) const = 0;
  // Called once a frame with the real seconds since the previous frame.
  virtual void Advance(double seconds) = 0;
};

}  // namespace qe
