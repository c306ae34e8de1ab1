/*
 * Takes ownership of a player and returns a reference good at most until the next Keep.
 */
#include "audio/audio_controller_keeper.h"

namespace StageUtils::SoundManager::Audio {

AudioController& AudioControllerKeeper::Keep(std::unique_ptr<AudioController> controller) {
  kept_ = std::move(controller);
  return *kept_;
}

}  // namespace StageUtils::SoundManager::Audio
