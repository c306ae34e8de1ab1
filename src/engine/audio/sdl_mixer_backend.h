// The back end that plays through SDL2_mixer: one mixer channel per voice.
//
// Channels: it starts with `initialChannels` and doubles them whenever every channel is busy, up to
// `maxChannels`. When all of those are busy, the least important voice (highest priority number;
// the oldest among equals) gives way, unless it is more important than the new sound, which then
// doesn't play. Paused voices keep their channel.
//
// Live changes: volume, pause and priority apply at once. Pitch is honoured by resampling the clip
// when a voice starts (each pitch, to 1/100, is resampled once and kept); a pitch or loop change on
// a voice already playing takes effect at its next Play. Positions count the samples mixed so far.
//
// Only one can be open at a time (SDL2_mixer has one device). Tests open it on SDL's "dummy" driver.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/result.h"

struct Mix_Chunk;

namespace qe {

struct SdlMixerOptions {
  std::string driver;  // SDL audio driver ("dummy"); empty: SDL's own choice (or SDL_AUDIODRIVER)
  int frequency = 44100;
  int bufferFrames = 1024;
  int initialChannels = 16;
  int maxChannels = 256;
};

class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the audio device, or says why there is none or it can't be opened.
  static Result<std::unique_ptr<SdlMixerBackend>> Open(const SdlMixerOptions& options);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string_view Name() const override { return "sdl2-mixer"; }
  VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Advance(double seconds) override;

  int ChannelCount() const { return static_cast<int>(channels_.size()); }
  int DeviceFrequency() const { return frequency_; }

 private:
  struct Channel;
  using ChunkKey = std::pair<const AudioClip*, int>;  // clip, pitch in hundredths
  struct CachedChunk {
    AudioClipRef clip;           // keeps the key's clip alive
    Mix_Chunk* chunk = nullptr;  // null when the clip couldn't be loaded
  };

  SdlMixerBackend(const SdlMixerOptions& options, int frequency, int deviceChannels);
  Mix_Chunk* ChunkFor(const AudioClipRef& clip, int pitchHundredths);
  Mix_Chunk* LoadChunk(const AudioClip& clip);
  int ClaimChannel(int priority);
  bool Grow();
  void Release(int channel);
  int ChannelOf(VoiceId voice) const;

  SdlMixerOptions options_;
  int frequency_;
  int deviceChannels_;
  std::vector<std::unique_ptr<Channel>> channels_;
  std::unordered_map<VoiceId, int> voices_;
  std::map<ChunkKey, CachedChunk> chunks_;
  VoiceId lastId_ = kNoVoice;
};

}  // namespace qe
