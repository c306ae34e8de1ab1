// Floating-point sound as the synthesiser works on it (full scale is ±1), and its 16-bit form.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/pcm.h"

namespace soundsynth {

struct Signal {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  float& at(std::size_t frame, int channel) { return samples[frame * channels + channel]; }
  float at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

// Rounds to 16 bits (values beyond full scale are clipped).
qe::PcmData ToPcm16(const Signal& signal);
Signal FromPcm16(const qe::PcmData& pcm);

}  // namespace soundsynth
