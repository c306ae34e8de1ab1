// A menu melody and a game melody over the audio player, and the switch that mutes all music (the
// parents' music switch). The operations are static: the first component to start takes the audio
// player from AudioManager, and the state it sets up serves every later scene.
//
// The menu melody, once started, is only paused and resumed, never started again: going back to a
// menu stops the game melody and resumes the menu melody where it was paused. The game melody is
// started when it does not play already; a new game clip only takes over the next time it starts.
// Melodies are found by resource path ("sounds/menu-melody"): the clip named by its last part.
#pragma once

#include <cstdint>
#include <string_view>

#include "audio/audio_controller_interface.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "utils/audio_player_interfaces.h"

namespace StageUtils::SoundManager::Audio {

class BackgroundMusic : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BackgroundMusic"};

  // The code of "no melody" (-1111), which the audio player never hands out.
  static constexpr std::int32_t kNoMusic = -1111;

  static qe::Weak<IMusicPlayer> iMusicPlayer;
  static qe::Weak<IAudioController> iAudioController;
  static std::int32_t gameBgMusicID;
  static std::int32_t menuBgMusicID;
  static qe::AudioClipRef menuMelody;
  static qe::AudioClipRef gameMelody;
  static qe::Weak<BackgroundMusic> _instance;
  // Raised after MuteBackgroundMusic with whether music is on.
  static qe::Event<bool> SoundEndableSwitched;

  static void PlayMainMenuBackgroundMusic(std::string_view pathToMenuMelodyFromResources);
  static void PlayGameBackgroundMusic(const qe::AudioClipRef& melody);
  static void PlayGameBackgroundMusic(std::string_view pathToGameMelodyFromResources);
  static void PauseAllBackgroundMusics();
  // Music off (mute) or on, for good: the setting is stored.
  static void MuteBackgroundMusic(bool mute);
  // False until a BackgroundMusic has started with an audio player.
  static bool IsBackgroundMusicMuted();
  // The music volume and the sound volume (0..1).
  static void SetVolume(float value);
  static void SoundVolume(float value);

 protected:
  void Start() override;

 private:
  // The clip at a resource path, or null (logged by the clip library).
  static qe::AudioClipRef LoadClip(std::string_view path);
};

}  // namespace StageUtils::SoundManager::Audio
