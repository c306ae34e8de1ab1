// Where sounds are heard from: a point of the world, carried by the main camera. The engine does
// not position sounds, so the listener is only a place kept for the audio player's 3D operations.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"

namespace StageUtils::SoundManager::Audio {

class AudioListener : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"AudioListener"};
};

// The listener on the object tagged "MainCamera", added there when it has none; null without a
// main camera.
AudioListener* MainCameraListener(qe::Engine& engine);

}  // namespace StageUtils::SoundManager::Audio
