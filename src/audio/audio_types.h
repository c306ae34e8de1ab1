// The audio components that documents can place.
#pragma once

#include "audio/audio_listener.h"
#include "audio/audio_manager.h"
#include "audio/audio_presenter.h"
#include "audio/background_music.h"
#include "audio/common_audio_clips.h"
#include "engine/document/document_type.h"

namespace StageUtils::SoundManager::Audio {

using AudioTypes = qe::TypeList<AudioManager, AudioListener, AudioPresenter, BackgroundMusic, CommonAudioClips>;

}  // namespace StageUtils::SoundManager::Audio
