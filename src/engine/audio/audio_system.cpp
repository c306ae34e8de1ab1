/*
 * Owns the back end and a list of weak references to sources with voices. Sources enter the list
 * through Track when a voice starts and leave it in SyncAll once nothing plays or the source is
 * gone. Muting and application pauses run SyncAll at once instead of waiting for the cleanup
 * phase.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/scene/engine.h"

namespace qe {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine),
      backend_(std::make_unique<SilentAudioBackend>()),
      applicationPaused_(engine.ApplicationPaused()),
      lastAdvance_(engine.Time().unscaledTime) {
  pauseListener_ = engine.onApplicationPause.Add([this](bool paused) {
    applicationPaused_ = paused;
    SyncAll();
  });
}

// The listener captures `this`, so it must not outlive the system.
AudioSystem::~AudioSystem() { engine_.onApplicationPause.Remove(pauseListener_); }

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice ids belong to the back end that issued them, so sources drop theirs before it is
  // replaced. Resetting `tracked_` lets them register again on their next sound.
  for (auto& weak : playing_)
    if (AudioSource* source = weak.Get()) {
      source->Forget();
      source->tracked_ = false;
    }
  playing_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void AudioSystem::SetMuted(bool muted) {
  muted_ = muted;
  SyncAll();
}

void AudioSystem::RunPhase(FramePhase phase) {
  if (phase == FramePhase::Input) {
    // From the double-precision clock: float frame steps would drift by microseconds a second.
    const double now = engine_.Time().unscaledTime;
    backend_->Advance(now - lastAdvance_);
    lastAdvance_ = now;
  }
  if (phase == FramePhase::Cleanup) SyncAll();
}

void AudioSystem::Track(AudioSource& source) {
  if (source.tracked_) return;
  source.tracked_ = true;
  playing_.emplace_back(source);
}

void AudioSystem::SyncAll() {
  std::erase_if(playing_, [](const Weak<AudioSource>& weak) {
    AudioSource* source = weak.Get();
    if (!source) return true;
    if (source->Sync()) return false;
    source->tracked_ = false;
    return true;
  });
}

}  // namespace qe
