/*
 * Finds the object with the main camera's tag and returns its listener, adding one when absent so
 * that later calls find the same one.
 */
#include "audio/audio_listener.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace StageUtils::SoundManager::Audio {

AudioListener* MainCameraListener(qe::Engine& engine) {
  qe::GameObject* camera = engine.FindWithTag(qe::Camera::kMainCameraTag);
  if (!camera) return nullptr;
  if (auto* listener = camera->GetComponent<AudioListener>()) return listener;
  return camera->AddComponent<AudioListener>();
}

}  // namespace StageUtils::SoundManager::Audio
