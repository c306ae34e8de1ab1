// Uncompressed 16-bit sound: what the synthesiser writes and what a clip made in code holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qe {

struct PcmData {
  int sampleRate = 44100;
  int channels = 1;                   // 1 (mono) or 2 (stereo, interleaved left then right)
  std::vector<std::int16_t> samples;  // frames() * channels values

  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double GetSeconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0; }
};

}  // namespace qe
