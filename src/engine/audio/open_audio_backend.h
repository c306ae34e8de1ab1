// Chooses the back end the game starts on.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sdl_mixer_backend.h"

namespace qe {

// The silent back end when `silent` (headless runs); else SDL2_mixer, or the silent one after one
// log line when no audio device opens. Never fails.
std::unique_ptr<AudioBackend> OpenAudioBackend(bool silent, const SdlMixerOptions& options = {});

}  // namespace qe
