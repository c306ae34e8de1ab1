// Test helpers for the game's audio: an engine on the virtual clock (1/60 s a frame) playing on the
// silent back end, its preferences in a fresh data folder, clips made in code, and the audio player
// made by an AudioManager. The process-wide state of the audio classes is cleared around each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "audio/audio_manager.h"
#include "audio/background_music.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/audio/test_clips.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "shell/scene_transition.h"
#include "support/chosen_data_folder.h"
#include "utils/sound_effect.h"

namespace StageUtils::SoundManager::Audio::testing {

using qe::testing::ChosenDataFolder;

// Clears what the audio classes keep for the whole process.
inline void ResetAudioStatics() {
  AudioManager::audioController = nullptr;
  BackgroundMusic::iMusicPlayer = nullptr;
  BackgroundMusic::iAudioController = nullptr;
  BackgroundMusic::gameBgMusicID = BackgroundMusic::kNoMusic;
  BackgroundMusic::menuBgMusicID = BackgroundMusic::kNoMusic;
  BackgroundMusic::menuMelody = nullptr;
  BackgroundMusic::gameMelody = nullptr;
  BackgroundMusic::_instance = nullptr;
  BackgroundMusic::SoundEndableSwitched.Clear();
  SoundEffect::allPlayingSoundIds.clear();
  SoundEffect::allPlayingVoiceIds.clear();
  SoundEffect::allPlayingMusicIds.clear();
  SoundEffect::lastPlayingVoiceId = SoundEffect::kNoCode;
  SoundEffect::lastPlayingMusicId = SoundEffect::kNoCode;
  SoundEffect::lastPlayingMusicName.clear();
  SceneTransition::_internalInstance = nullptr;
}

// Clears the statics before and after the test that holds it.
struct CleanAudioStatics {
  CleanAudioStatics() { ResetAudioStatics(); }
  ~CleanAudioStatics() { ResetAudioStatics(); }
  CleanAudioStatics(const CleanAudioStatics&) = delete;
  CleanAudioStatics& operator=(const CleanAudioStatics&) = delete;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    AddClip("click", 0.5);
    AddClip("pop", 0.25);
    AddClip("menu-melody", 3);
    AddClip("game-melody", 2);
    AddClip("other-melody", 2);
  }

  void AddClip(const std::string& name, double seconds) {
    engine.System<qe::ClipLibrary>().Add(qe::testing::ToneClip(name, seconds));
  }
  qe::AudioClipRef Clip(const std::string& name) { return engine.System<qe::ClipLibrary>().Get(name); }

  // Adds an AudioManager, which makes the audio player.
  AudioController& StartAudioPlayer() {
    engine.CreateObject("[Audio Manager]")->AddComponent<AudioManager>();
    return *AudioManager::audioController.Get();
  }

  const qe::SilentAudioBackend& Silent() const { return dynamic_cast<const qe::SilentAudioBackend&>(audio.Backend()); }
  // The voice of the backend playing `clip`, or null.
  const qe::SilentVoice* VoiceOf(const std::string& clip) const {
    for (const qe::SilentVoice& voice : Silent().Voices())
      if (voice.clip->Name() == clip) return &voice;
    return nullptr;
  }
  std::vector<qe::AudioSource*> SourcesOnAudioObject() const {
    qe::GameObject* object = engine.Find(AudioPresenter::kObjectName);
    return object ? object->GetComponents<qe::AudioSource>() : std::vector<qe::AudioSource*>{};
  }

  CleanAudioStatics clean;
  qe::testing::TempFolder root;
  const std::filesystem::path dataFolder = root / "data";
  ChosenDataFolder chosen{dataFolder};  // before the engine opens its store
  qe::Engine engine;
  qe::AudioSystem& audio = engine.System<qe::AudioSystem>();
  qe::Preferences& prefs = engine.System<qe::Preferences>();
};

}  // namespace StageUtils::SoundManager::Audio::testing
