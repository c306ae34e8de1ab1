// The audio player: every sound, voice and melody of the game plays through it.
//
// Each play adds an audio source to the "AUDIO" object (a 3D sound gets a child object of its own)
// and hands out an audio code: 1 for the first play, then one more for each play of any kind, never
// reused. The code stops, pauses, resumes and asks about the play; codes it does not know are
// ignored, and the questions about them answer false.
//
// Volumes: a source sounds at its requested proportion times the sound volume while sound is on
// (the music volume while music is on, for music), and at 0 while its setting is off; it keeps
// playing, silent, so switching the setting back on makes it heard where it has got to. The four
// settings are saved values (savable_value.h) under "SoundManager.Audio.AudioController.*".
//
// Finished sounds are not reclaimed at once: each play first removes the records, and destroys the
// sources, of every sound that is over. Paused and looping sounds are never taken that way; they stay
// until stopped. While the application is in the background no sound counts as over.
#pragma once

#include <cstdint>
#include <map>

#include "audio/audio_controller_interface.h"
#include "audio/audio_presenter.h"
#include "audio/audio_source_data.h"
#include "audio/disposable.h"
#include "audio/savable_value.h"
#include "utils/audio_player_interfaces.h"

namespace qe {
class Engine;
}

namespace StageUtils::SoundManager::Audio {

class AudioController final : public IAudioController, public IAudioPlayer, public IMusicPlayer, public IDisposable {
 public:
  static constexpr const char* kSoundEnabledKey = "SoundManager.Audio.AudioController.soundEnabled";
  static constexpr const char* kMusicEnabledKey = "SoundManager.Audio.AudioController.musicEnabled";
  static constexpr const char* kSoundVolumeKey = "SoundManager.Audio.AudioController.soundVolume";
  static constexpr const char* kMusicVolumeKey = "SoundManager.Audio.AudioController.musicVolume";

  // Loads the four settings (writing the defaults on a fresh store) and finds or makes "AUDIO".
  explicit AudioController(qe::Engine& engine);
  // Stops and destroys the sources it still owns. The engine must still exist.
  ~AudioController() override;
  AudioController(const AudioController&) = delete;
  AudioController& operator=(const AudioController&) = delete;

  // A setter given the current on/off value does nothing at all; a volume is stored every time.
  void SetSoundEnabled(bool isEnable) override;
  void SetMusicEnabled(bool isEnabled) override;
  void SetSoundVolume(float volume) override;
  void SetMusicVolume(float volume) override;
  bool IsSoundEnabled() const override { return soundEnabled.Value(); }
  bool IsMusicEnabled() const override { return musicEnabled.Value(); }
  float SoundVolume() const override { return soundVolume.Value(); }
  float MusicVolume() const override { return musicVolume.Value(); }

  // Forgets every play and destroys "AUDIO" with its sources. A later play makes "AUDIO" anew.
  void Dispose() override;

  std::int32_t PlayAudioClip2D(const qe::AudioClipRef& clip, float volumeProportion, bool looped) override;
  std::int32_t PlayAudioClip3D(const qe::AudioClipRef& clip, qe::Vec3 position, float maxSoundDistance,
                               float volumeProportion, bool looped) override;
  void StopPlayingClip(std::int32_t audioCode) override;
  bool IsAudioClipCodePlaying(std::int32_t audioCode) const override;
  void SetAudioListenerToPosition(qe::Vec3 position) override;
  // Logs "try control 2d sound as 3d sound" for a code that is not a 3D sound.
  void SetSourcePositionTo(std::int32_t audioCode, qe::Vec3 destinationPos) override;

  std::int32_t PlayMusicClip(const qe::AudioClipRef& clip, float volumeProportion) override;
  void StopPlayingMusicClip(std::int32_t audioCode) override;
  void PausePlayingClip(std::int32_t audioCode) override;
  void ResumeClipIfInPause(std::int32_t audioCode) override;
  bool IsMusicClipCodePlaying(std::int32_t audioCode) const override;

 private:
  enum class Kind { Sound, Music, Sound3D };
  struct PlayRequest {
    Kind kind = Kind::Sound;
    qe::AudioClipRef clip;
    float volumeProportion = 1;
    bool looped = false;
    qe::Vec3 position{1, 1, 1};  // of a 3D sound
    float maxSoundDistance = 0;  // of a 3D sound
  };

  // Finds "AUDIO" (logging "AUDIO NOT FOUND" and making it when there is none) and the listener.
  void Initialization();
  // The presenter, found or made again when "AUDIO" is gone.
  AudioPresenter& Presenter();
  // Removes the records of every sound that is over and destroys their sources.
  void ScanForEndedSources();
  bool HasEnded(const AudioSourceData& record) const;
  // Stops a record's sound and destroys its source (a 3D sound's whole object).
  void Release(const AudioSourceData& record);
  std::int32_t Play(const PlayRequest& request);
  qe::AudioSource& NewSource(const PlayRequest& request);
  // The volume a record's source sounds at under the current settings.
  float HeardVolume(const AudioSourceData& record) const;
  // Sets the volume of every live source of one kind (music or not) from that kind's setting.
  void ApplyVolumes(bool music, bool enabled, float volume);

  qe::Engine& engine_;
  // NOLINTBEGIN(readability-identifier-naming): the names the game's design gives these members
  SavableValue<bool> soundEnabled;
  SavableValue<bool> musicEnabled;
  SavableValue<float> soundVolume;
  SavableValue<float> musicVolume;
  std::map<std::int32_t, AudioSourceData> sourceMedia;
  qe::Weak<AudioPresenter> presenter;
  std::int32_t audioCodeIndex = 0;
  // NOLINTEND(readability-identifier-naming)
};

}  // namespace StageUtils::SoundManager::Audio
