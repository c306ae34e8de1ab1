/*
 * Switches between two melodies by keeping the code of each play in static state and passing it
 * back to the music player. Start connects that state to the current audio player, so an
 * AudioManager must have awakened first; until then the operations return without effect. Starting
 * one melody stops or pauses the other, while muting and volume go to the audio controller.
 */
#include "audio/background_music.h"

#include "audio/audio_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/scene/engine.h"

namespace StageUtils::SoundManager::Audio {

qe::Weak<IMusicPlayer> BackgroundMusic::iMusicPlayer;
qe::Weak<IAudioController> BackgroundMusic::iAudioController;
std::int32_t BackgroundMusic::gameBgMusicID = BackgroundMusic::kNoMusic;
std::int32_t BackgroundMusic::menuBgMusicID = BackgroundMusic::kNoMusic;
qe::AudioClipRef BackgroundMusic::menuMelody;
qe::AudioClipRef BackgroundMusic::gameMelody;
qe::Weak<BackgroundMusic> BackgroundMusic::_instance;
qe::Event<bool> BackgroundMusic::SoundEndableSwitched;

void BackgroundMusic::Start() {
  // A player that is still alive is kept, even if AudioManager holds a newer one; a weak pointer
  // whose player is gone is filled again by the next component to start.
  if (!iMusicPlayer) iMusicPlayer = AudioManager::audioController;
  if (!iAudioController) iAudioController = AudioManager::audioController;
  if (!_instance) _instance = this;
}

qe::AudioClipRef BackgroundMusic::LoadClip(std::string_view path) {
  if (!qe::Engine::HasCurrent()) return nullptr;
  // "sounds/menu-melody" has its last slash at 6, so the name starts at 7: "menu-melody". Without
  // a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  return qe::Engine::Current().System<qe::ClipLibrary>().Get(name);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(std::string_view pathToMenuMelodyFromResources) {
  // A clip that can't be loaded leaves the previous melody in place, so the call can still go on
  // with that one.
  if (qe::AudioClipRef loaded = LoadClip(pathToMenuMelodyFromResources)) menuMelody = std::move(loaded);
  IMusicPlayer* player = iMusicPlayer.Get();
  if (!menuMelody || !player) return;
  if (gameBgMusicID != kNoMusic) player->StopPlayingMusicClip(gameBgMusicID);
  // A code from an earlier start means resume, so a newly loaded clip is stored in menuMelody but
  // not played here.
  if (menuBgMusicID != kNoMusic) {
    player->ResumeClipIfInPause(menuBgMusicID);
    return;
  }
  menuBgMusicID = player->PlayMusicClip(menuMelody, 1);
}

void BackgroundMusic::PlayGameBackgroundMusic(const qe::AudioClipRef& melody) {
  // Null means "the last game melody"; the overload that takes a path relies on this when its clip
  // isn't found.
  if (melody) gameMelody = melody;
  IMusicPlayer* player = iMusicPlayer.Get();
  if (!gameMelody || !player) return;
  if (menuBgMusicID != kNoMusic) player->PausePlayingClip(menuBgMusicID);
  // The player is asked, since gameBgMusicID keeps its old code after the menu has stopped the
  // melody.
  if (player->IsMusicClipCodePlaying(gameBgMusicID)) return;
  gameBgMusicID = player->PlayMusicClip(gameMelody, 1);
}

void BackgroundMusic::PlayGameBackgroundMusic(std::string_view pathToGameMelodyFromResources) {
  PlayGameBackgroundMusic(LoadClip(pathToGameMelodyFromResources));
}

void BackgroundMusic::PauseAllBackgroundMusics() {
  IMusicPlayer* player = iMusicPlayer.Get();
  if (!player) return;
  if (menuBgMusicID != kNoMusic) player->PausePlayingClip(menuBgMusicID);
  if (gameBgMusicID != kNoMusic) player->PausePlayingClip(gameBgMusicID);
}

void BackgroundMusic::MuteBackgroundMusic(bool mute) {
  IAudioController* controller = iAudioController.Get();
  if (!controller) return;
  controller->SetMusicEnabled(!mute);
  // Listeners get the controller's own answer after the change, not the requested value.
  if (!SoundEndableSwitched.Empty()) SoundEndableSwitched.Invoke(controller->IsMusicEnabled());
}

bool BackgroundMusic::IsBackgroundMusicMuted() {
  const IAudioController* controller = iAudioController.Get();
  return controller && !controller->IsMusicEnabled();
}

void BackgroundMusic::SetVolume(float value) {
  if (IAudioController* controller = iAudioController.Get()) controller->SetMusicVolume(value);
}

void BackgroundMusic::SoundVolume(float value) {
  if (IAudioController* controller = iAudioController.Get()) controller->SetSoundVolume(value);
}

}  // namespace StageUtils::SoundManager::Audio
