/*
 * Picks the audio back end at start: a mixer that can't be opened is logged and replaced by the
 * silent one, so callers get a usable object either way.
 */
#include "engine/audio/open_audio_backend.h"

#include <string>
#include <utility>

#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"

namespace qe {

std::unique_ptr<AudioBackend> OpenAudioBackend(bool silent, const SdlMixerOptions& options) {
  if (silent) return std::make_unique<SilentAudioBackend>();
  auto mixer = SdlMixerBackend::Open(options);
  if (mixer) return std::move(*mixer);
  Log("Audio: no sound device (" + mixer.Message() + "); the game plays silently");
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace qe
