// Owns the audio player of an engine. The player is no scene component, yet it drives the engine's
// objects, so it lives exactly as long as the engine: the last one made here is kept, and it goes
// with the engine (weak handles to it then read as absent).
#pragma once

#include <memory>

#include "audio/audio_controller.h"
#include "engine/scene/system.h"

namespace StageUtils::SoundManager::Audio {

class AudioControllerKeeper final : public qe::EngineSystem {
 public:
  explicit AudioControllerKeeper(qe::Engine& /*engine*/) {}

  // Keeps `controller`, destroying the one kept before (which takes its sounds with it).
  AudioController& Keep(std::unique_ptr<AudioController> controller);

 private:
  std::unique_ptr<AudioController> kept_;
};

}  // namespace StageUtils::SoundManager::Audio
