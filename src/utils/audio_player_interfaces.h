// What the sound facade asks of the audio player: playing sounds (IAudioPlayer) and music
// (IMusicPlayer). Every play hands out an audio code, a positive number that the player never hands
// out again; the other operations take that code and ignore codes they do not know.
//
// Both interfaces share one Lifetime, so a qe::Weak<IAudioPlayer> or qe::Weak<IMusicPlayer> reads as
// absent once the player is gone.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace StageUtils::SoundManager::Audio {

class IAudioPlayer : public virtual qe::Lifetime {
 public:
  ~IAudioPlayer() override = default;

  // Plays `clip` everywhere alike; `volumeProportion` (0..1) scales the sound volume setting.
  virtual std::int32_t PlayAudioClip2D(const qe::AudioClipRef& clip, float volumeProportion, bool looped) = 0;
  // Plays `clip` from a point of the world, heard up to `maxSoundDistance` away.
  virtual std::int32_t PlayAudioClip3D(const qe::AudioClipRef& clip, qe::Vec3 position, float maxSoundDistance,
                                       float volumeProportion, bool looped) = 0;
  virtual void StopPlayingClip(std::int32_t audioCode) = 0;
  // True while the sound of the code is heard (not paused, not over).
  virtual bool IsAudioClipCodePlaying(std::int32_t audioCode) const = 0;
  virtual void SetAudioListenerToPosition(qe::Vec3 position) = 0;
  // Moves a sound started by PlayAudioClip3D.
  virtual void SetSourcePositionTo(std::int32_t audioCode, qe::Vec3 destinationPos) = 0;
};

class IMusicPlayer : public virtual qe::Lifetime {
 public:
  ~IMusicPlayer() override = default;

  // Plays `clip` in a loop as music; `volumeProportion` (0..1) scales the music volume setting.
  virtual std::int32_t PlayMusicClip(const qe::AudioClipRef& clip, float volumeProportion) = 0;
  virtual void StopPlayingMusicClip(std::int32_t audioCode) = 0;
  // Pause and resume take the code of any play, music or not.
  virtual void PausePlayingClip(std::int32_t audioCode) = 0;
  virtual void ResumeClipIfInPause(std::int32_t audioCode) = 0;
  virtual bool IsMusicClipCodePlaying(std::int32_t audioCode) const = 0;
};

}  // namespace StageUtils::SoundManager::Audio
