/*
 * Marks its own object on Awake to survive scene loads.
 */
#include "audio/audio_presenter.h"

#include "engine/scene/engine.h"

namespace StageUtils::SoundManager::Audio {

void AudioPresenter::Awake() { GetEngine().DontDestroyOnLoad(&GetGameObject()); }

}  // namespace StageUtils::SoundManager::Audio
