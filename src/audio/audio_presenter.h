// The scene object "AUDIO" that carries the audio player's sources, kept across scene loads so
// that sounds and music go on through scene changes.
#pragma once

#include "audio/audio_listener.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace StageUtils::SoundManager::Audio {

class AudioPresenter : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"AudioPresenter"};
  static void Describe(qe::Fields<AudioPresenter>& fields) {
    fields.Field("AudioListener", &AudioPresenter::AudioListener);
  }

  static constexpr const char* kObjectName = "AUDIO";

  // The listener that hears the sounds (the main camera's).
  qe::Weak<::StageUtils::SoundManager::Audio::AudioListener> AudioListener;

 protected:
  // Keeps its object across scene loads.
  void Awake() override;
};

}  // namespace StageUtils::SoundManager::Audio
