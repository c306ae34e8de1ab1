// Makes the audio player. When the component is created it constructs a fresh AudioController and
// makes it the one that everything reads from `AudioManager::audioController`; the player outlives
// the component (and its scene) and lives as long as the engine.
//
//     if (AudioController* audio = AudioManager::audioController.Get())
//       SoundEffect::PlaySound(audio, clip);
#pragma once

#include "audio/audio_controller.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace StageUtils::SoundManager::Audio {

class AudioManager : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"AudioManager"};

  // The current audio player; absent before the first AudioManager and once its engine is gone.
  static qe::Weak<AudioController> audioController;

 protected:
  void Awake() override;
};

}  // namespace StageUtils::SoundManager::Audio
