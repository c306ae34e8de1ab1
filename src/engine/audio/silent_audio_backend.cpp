/*
 * Imitates playback with a list of voices that Advance moves forward in clip time, and records
 * what callers asked for. Play appends to voices_, so the list stays in order of age. A voice
 * leaves it when it is stopped or reaches its end; from then on State says Stopped, and Change and
 * Stop do nothing and record nothing.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qe {
namespace {

// Positions add up frame steps; a clip that ends within this margin of its length has ended.
constexpr double kEndMargin = 1e-9;

}  // namespace

VoiceId SilentAudioBackend::Play(const AudioClipRef& clip, const VoiceSettings& settings) {
  if (!clip) return kNoVoice;
  const VoiceId id = ++lastId_;
  voices_.push_back({id, clip, settings, 0});
  requests_.push_back({AudioRequest::Action::Play, id, clip->Name(), settings});
  return id;
}

void SilentAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
  SilentVoice* found = FindVoice(voice);
  if (!found) return;
  found->settings = settings;
  requests_.push_back({AudioRequest::Action::Change, voice, found->clip->Name(), settings});
}

void SilentAudioBackend::Stop(VoiceId voice) {
  auto it = std::ranges::find(voices_, voice, &SilentVoice::id);
  if (it == voices_.end()) return;
  // Recorded before the erase, which destroys the voice the entry is copied from.
  requests_.push_back({AudioRequest::Action::Stop, voice, it->clip->Name(), it->settings});
  voices_.erase(it);
}

VoiceState SilentAudioBackend::State(VoiceId voice) const {
  const SilentVoice* found = FindVoice(voice);
  if (!found) return VoiceState::Stopped;
  return found->settings.paused ? VoiceState::Paused : VoiceState::Playing;
}

double SilentAudioBackend::Position(VoiceId voice) const {
  const SilentVoice* found = FindVoice(voice);
  return found ? found->position : 0;
}

void SilentAudioBackend::Advance(double seconds) {
  std::erase_if(voices_, [seconds](SilentVoice& voice) {
    if (voice.settings.paused) return false;
    const double length = voice.clip->Length();
    voice.position += seconds * voice.settings.pitch;
    // Ten steps of 0.1 add up to slightly less than 1, yet with the margin a 1 s clip ends at the
    // tenth.
    if (voice.position < length - kEndMargin) return false;
    // A looping clip without length ends too, as fmod can't wrap by zero.
    if (!voice.settings.loop || length <= 0) return true;
    // A 0.5 s loop at 0.4 that moves 0.3 reaches 0.7 and wraps to 0.2. A position a hair under the
    // length counts as the end and becomes 0.
    voice.position = std::fmod(voice.position, length);
    if (voice.position > length - kEndMargin) voice.position = 0;
    return false;
  });
}

std::vector<std::string> SilentAudioBackend::PlayingClips() const {
  std::vector<std::string> names;
  for (const SilentVoice& voice : voices_)
    if (!voice.settings.paused) names.push_back(voice.clip->Name());
  return names;
}

const SilentVoice* SilentAudioBackend::FindVoice(VoiceId voice) const {
  auto it = std::ranges::find(voices_, voice, &SilentVoice::id);
  return it == voices_.end() ? nullptr : &*it;
}

SilentVoice* SilentAudioBackend::FindVoice(VoiceId voice) {
  return const_cast<SilentVoice*>(std::as_const(*this).FindVoice(voice));
}

}  // namespace qe
