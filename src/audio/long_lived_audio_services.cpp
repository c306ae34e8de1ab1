/*
 * Creates the kept objects for audio, scene transitions and background music, looking each up by
 * name first so that a repeated call adds nothing. The audio manager comes first because
 * BackgroundMusic takes its player from AudioManager when it starts.
 */
#include "audio/long_lived_audio_services.h"

#include "audio/audio_manager.h"
#include "audio/background_music.h"
#include "engine/scene/engine.h"
#include "shell/scene_transition.h"

namespace {

constexpr const char* kAudioManagerName = "[Audio Manager]";
constexpr const char* kBackgroundMusicName = "[Background Music Controller]";

// Makes a kept object of that name with a T, unless an object of that name exists.
template <class T>
void CreateKeptService(qe::Engine& engine, const char* name) {
  if (engine.Find(name)) return;
  qe::GameObject* object = engine.CreateObject(name);
  // Marked as kept before the component is added, so the component joins an object that already
  // survives scene loads.
  engine.DontDestroyOnLoad(object);
  object->AddComponent<T>();
}

}  // namespace

void CreateLongLivedAudioServices(qe::Engine& engine) {
  CreateKeptService<StageUtils::SoundManager::Audio::AudioManager>(engine, kAudioManagerName);
  CreateSceneTransitionService(engine);
  CreateBackgroundMusicService(engine);
}

void CreateSceneTransitionService(qe::Engine& engine) {
  // _instance() is called for its effect of making the service; the name check keeps an existing
  // object untouched.
  if (!engine.Find(StageUtils::SceneTransition::kObjectName)) StageUtils::SceneTransition::_instance();
}

void CreateBackgroundMusicService(qe::Engine& engine) {
  CreateKeptService<StageUtils::SoundManager::Audio::BackgroundMusic>(engine, kBackgroundMusicName);
}
