#include "audio/audio_manager.h"

#include <memory>

#include "audio/audio_controller_keeper.h"
#include "engine/scene/engine.h"

namespace StageUtils::SoundManager::Audio {

qe::Weak<AudioController> AudioManager::audioController;

void AudioManager::Awake() {
  auto& keeper = engine().System<AudioControllerKeeper>();
  audioController = &keeper.Keep(std::make_unique<AudioController>(engine()));
}

}  // namespace StageUtils::SoundManager::Audio
