// The back end for tests and headless runs: nothing is heard, but every voice advances with the
// engine's clock as the real one would, and every request is recorded.
//
// A voice moves `seconds * pitch` into its clip at each Advance while not paused; a non-looping
// voice stops once it reaches the clip's length, a looping one wraps around. Voices started during
// a frame first advance at the next frame, so a 0.5 s clip started at time t plays until t + 0.5.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace qe {

struct SilentVoice {
  VoiceId id = kNoVoice;
  AudioClipRef clip;
  VoiceSettings settings;
  double position = 0;  // seconds into the clip
};

struct AudioRequest {
  enum class Action { Play, Change, Stop };
  Action action = Action::Play;
  VoiceId voice = kNoVoice;
  std::string clip;
  VoiceSettings settings;  // after the request
};

class SilentAudioBackend final : public AudioBackend {
 public:
  std::string_view Name() const override { return "silent"; }
  VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Advance(double seconds) override;

  // The voices there now (paused ones included), oldest first.
  const std::vector<SilentVoice>& Voices() const { return voices_; }
  // Names of the clips heard now (not paused), oldest first.
  std::vector<std::string> PlayingClips() const;
  // Every Play, Change and Stop so far, in order (natural ends are not requests).
  const std::vector<AudioRequest>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  const SilentVoice* FindVoice(VoiceId voice) const;
  SilentVoice* FindVoice(VoiceId voice);

  std::vector<SilentVoice> voices_;
  std::vector<AudioRequest> requests_;
  VoiceId lastId_ = kNoVoice;
};

}  // namespace qe
