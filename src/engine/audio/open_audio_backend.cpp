#include "engine/audio/open_audio_backend.h"

#include <string>

#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"

namespace qe {

std::unique_ptr<AudioBackend> OpenAudioBackend(bool silent, const SdlMixerOptions& options) {
  if (silent) return std::make_unique<SilentAudioBackend>();
  std::string error;
  if (auto mixer = SdlMixerBackend::Open(options, error)) return mixer;
  Log("Audio: no sound device (" + error + "); the game plays silently");
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace qe
