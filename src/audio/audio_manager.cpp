/*
 * Gives a new AudioController to the engine's AudioControllerKeeper on Awake and publishes it
 * through a static weak pointer.
 */
#include "audio/audio_manager.h"

#include <memory>

#include "audio/audio_controller_keeper.h"
#include "engine/scene/engine.h"

namespace StageUtils::SoundManager::Audio {

qe::Weak<AudioController> AudioManager::audioController;

void AudioManager::Awake() {
  auto& keeper = GetEngine().System<AudioControllerKeeper>();
  // The unique_ptr passes ownership to the keeper; the static merely refers to the player.
  audioController = &keeper.Keep(std::make_unique<AudioController>(GetEngine()));
}

}  // namespace StageUtils::SoundManager::Audio
