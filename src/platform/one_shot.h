// The device's one-shot sound player: a clip played once, with nothing to stop, pause or ask about
// afterwards. It plays on an audio source the engine keeps across scene loads ("[One Shot Audio]"),
// so a sound started just before a scene change is heard to its end. It follows the engine's mute
// and pause, not the game's sound settings. A null clip plays nothing.
#pragma once

#include "engine/audio/audio_clip.h"

namespace qe {
class Engine;
}

namespace quillory::platform {

inline constexpr const char* kOneShotObjectName = "[One Shot Audio]";

void PlayOneShot(qe::Engine& engine, const qe::AudioClipRef& clip, float volume = 1);

}  // namespace quillory::platform
