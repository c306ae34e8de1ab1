// The sound facade: every sound, voice and melody of the game starts and stops here, on the audio
// player passed first (AudioManager::audioController; a null player plays nothing).
//
//     SoundEffect::PlaySound(AudioManager::audioController.Get(), clickClip);
//     SoundEffect::PlayMusic(AudioManager::audioController.Get(), clips.Get("game-bg-space"));
//
// It keeps the codes it started in three lists. Voices: a new voice first stops the previous one,
// so one voice sounds at a time. Music: one melody at a time, known by its clip's name; asking for
// the melody that already plays changes nothing and answers kNoCode (-111), so it goes on from where
// it is. After StopMusic the next PlayMusic always starts, even the same clip. The StopAll
// operations leave their lists as they are. A missing clip (null) plays nothing, changes nothing
// and answers kNoCode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio_controller_interface.h"
#include "engine/audio/audio_clip.h"
#include "utils/audio_player_interfaces.h"

namespace StageUtils::SoundManager::Audio {

class SoundEffect {
 public:
  // The code that no play ever has: the player's codes start at 1.
  static constexpr std::int32_t kNoCode = -111;

  static std::vector<std::int32_t> allPlayingSoundIds;
  static std::vector<std::int32_t> allPlayingVoiceIds;
  static std::vector<std::int32_t> allPlayingMusicIds;
  static std::int32_t lastPlayingVoiceId;
  static std::int32_t lastPlayingMusicId;
  static std::string lastPlayingMusicName;

  static std::int32_t PlaySound(IAudioPlayer* player, const qe::AudioClipRef& clip, float volume = 1.0f,
                                bool loop = false);
  static void StopSound(IAudioPlayer* player, std::int32_t id);
  static void StopAllSounds(IAudioPlayer* player);

  static std::int32_t PlayVoice(IAudioPlayer* player, const qe::AudioClipRef& clip, float volume = 1.0f,
                                bool loop = false);
  static void StopVoice(IAudioPlayer* player, std::int32_t id);
  static void StopAllVoice(IAudioPlayer* player);

  static std::int32_t PlayMusic(IMusicPlayer* player, const qe::AudioClipRef& clip, float volume = 1.0f);
  // Forgets the current melody's name; lastPlayingMusicId keeps its value.
  static void StopMusic(IMusicPlayer* player, std::int32_t indexOfAudio);
  static void StopAllMusic(IMusicPlayer* player);

  // The music and sound settings (on when `enabled`).
  static void MuteMusic(IAudioController* controller, bool enabled);
  static void MuteSound(IAudioController* controller, bool enabled);
};

}  // namespace StageUtils::SoundManager::Audio
