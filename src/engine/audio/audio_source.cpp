/*
 * Maps a source's public fields onto back end voices. Starting a voice computes its settings and
 * registers the source with the AudioSystem, which then calls Sync to push changed fields and drop
 * finished voices. The main clip and the one-shots share one pause flag.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/engine.h"

namespace qe {
namespace {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;

}  // namespace

AudioSystem& AudioSource::System() const { return GetEngine().System<AudioSystem>(); }

// Only the main voice restarts. Clearing the shared pause flag also lets paused one-shots resume
// at the next Sync.
void AudioSource::Play() {
  if (!CanPlay()) return;
  if (main_.id != kNoVoice) System().Backend().Stop(main_.id);
  paused_ = false;
  main_ = clip ? StartVoice(clip, 1, false) : Voice{};
}

// Without voices the flag stays unset, otherwise a later one-shot would start paused.
void AudioSource::Pause() {
  if (!HasVoices()) return;
  paused_ = true;
  Sync();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Sync();
}

void AudioSource::Stop() {
  if (HasVoices()) {
    AudioBackend& backend = System().Backend();
    if (main_.id != kNoVoice) backend.Stop(main_.id);
    for (const Voice& voice : oneShots_) backend.Stop(voice.id);
  }
  Forget();
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  if (Voice voice = StartVoice(oneShot, volumeScale, true); voice.id != kNoVoice) oneShots_.push_back(voice);
}

bool AudioSource::IsPlaying() const {
  return main_.id != kNoVoice && System().Backend().State(main_.id) == VoiceState::Playing;
}

double AudioSource::Time() const { return main_.id != kNoVoice ? System().Backend().Position(main_.id) : 0; }

// An enable that comes before Start plays nothing; Start handles that first time.
void AudioSource::OnEnable() {
  if (hasStarted_ && playOnAwake) Play();
}

void AudioSource::Start() {
  hasStarted_ = true;
  // A sound that code started before Start ran is not restarted.
  if (playOnAwake && !HasVoices()) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay() {
  if (IsActiveAndEnabled() && !IsDestroyPending()) return true;
  Log("AudioSource on '" + GetGameObject().Name() + "' can't play: it is inactive or disabled");
  return false;
}

VoiceSettings AudioSource::Wanted(const Voice& voice) const {
  const AudioSystem& audio = System();
  VoiceSettings settings;
  // The product is clamped, not the factors: volume 0.5 with scale 3 gives 1.5, heard as 1.
  settings.volume = mute || audio.Muted() ? 0 : Clamp01(volume * std::max(voice.volumeScale, 0.0f));
  // NaN passes through std::clamp and never equals itself, so Sync would see a change every time.
  settings.pitch = std::isnan(pitch) ? 1 : std::clamp(pitch, kMinPitch, kMaxPitch);
  settings.loop = loop && !voice.oneShot;
  settings.priority = std::clamp(priority, 0, 256);
  settings.paused = paused_ || audio.ApplicationPaused();
  return settings;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClipRef& sound, float volumeScale, bool oneShot) {
  Voice voice{kNoVoice, volumeScale, oneShot, {}};
  // The settings are stored as applied, so the next Sync sends a Change only if something differs.
  voice.applied = Wanted(voice);
  voice.id = System().Backend().Play(sound, voice.applied);
  if (voice.id != kNoVoice) System().Track(*this);
  return voice;
}

// A false result makes the AudioSystem stop tracking the source.
bool AudioSource::Sync() {
  AudioBackend& backend = System().Backend();
  const auto keep = [&](Voice& voice) {
    if (backend.State(voice.id) == VoiceState::Stopped) return false;
    const VoiceSettings wanted = Wanted(voice);
    if (wanted != voice.applied) {
      backend.Change(voice.id, wanted);
      voice.applied = wanted;
    }
    return true;
  };
  if (main_.id != kNoVoice && !keep(main_)) main_ = {};
  std::erase_if(oneShots_, [&](Voice& voice) { return !keep(voice); });
  return HasVoices();
}

// `tracked_` is left alone: the source may still be in the AudioSystem's list, which clears the
// flag when it removes the entry.
void AudioSource::Forget() {
  main_ = {};
  oneShots_.clear();
  paused_ = false;
}

}  // namespace qe
