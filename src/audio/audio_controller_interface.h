// The four user settings of the audio player: sound on or off, music on or off, and their volumes.
// The setters apply a change to every sound that plays and store it in the preferences.
#pragma once

#include "engine/core/lifetime.h"

namespace StageUtils::SoundManager::Audio {

class IAudioController : public virtual qe::Lifetime {
 public:
  ~IAudioController() override = default;

  virtual void SetSoundEnabled(bool isEnable) = 0;
  virtual void SetMusicEnabled(bool isEnabled) = 0;
  // Volumes are clamped to 0..1.
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;

  virtual bool IsSoundEnabled() const = 0;
  virtual bool IsMusicEnabled() const = 0;
  virtual float SoundVolume() const = 0;
  virtual float MusicVolume() const = 0;
};

}  // namespace StageUtils::SoundManager::Audio
