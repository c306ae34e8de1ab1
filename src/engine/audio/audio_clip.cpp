/*
 * Builds immutable clips, either from a described file or from samples whose length and format are
 * worked out here.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

namespace qe {

AudioClip::AudioClip(std::string name, std::filesystem::path path, double seconds, int channels, int frequency)
    : name_(std::move(name)), path_(std::move(path)), length_(seconds), channels_(channels), frequency_(frequency) {}

// The length and format are read from the member `samples_`, as the parameter has been moved from;
// `samples_` must therefore stay declared before them.
AudioClip::AudioClip(std::string name, PcmData samples)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      inMemory_(true),
      length_(samples_.GetSeconds()),
      channels_(samples_.channels),
      frequency_(samples_.sampleRate) {}

AudioClipRef AudioClip::FromSamples(std::string name, PcmData samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace qe
