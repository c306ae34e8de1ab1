#include "audio/audio_presenter.h"

#include "engine/scene/engine.h"

namespace StageUtils::SoundManager::Audio {

void AudioPresenter::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

}  // namespace StageUtils::SoundManager::Audio
