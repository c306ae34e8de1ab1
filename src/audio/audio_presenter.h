// The scene object "AUDIO" that carries the audio player's sources, kept across scene loads so
// that sounds and music go on through scene changes.
#pragma once

#include "audio/audio_listener.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace StageUtils::SoundManager::Audio {

class AudioPresenter : public qe::Component {
 public:
  static constexpr const char* kObjectName = "AUDIO";

  // The listener that hears the sounds (the main camera's).
  qe::Weak<::StageUtils::SoundManager::Audio::AudioListener> AudioListener;

 protected:
  // Keeps its object across scene loads.
  void Awake() override;
};

}  // namespace StageUtils::SoundManager::Audio
