/*
 * Converts between float and 16-bit samples, scaling by 32767 both ways and keeping the
 * interleaved order.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

qe::PcmData ToPcm16(const Signal& signal) {
  qe::PcmData pcm;
  pcm.sampleRate = signal.sampleRate;
  pcm.channels = signal.channels;
  pcm.samples.reserve(signal.samples.size());
  // Clamping first keeps the result within 16 bits: 1.5 becomes 32767.
  for (float value : signal.samples)
    pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f)));
  return pcm;
}

Signal FromPcm16(const qe::PcmData& pcm) {
  Signal signal{pcm.sampleRate, pcm.channels, {}};
  signal.samples.reserve(pcm.samples.size());
  // -32768 lands just below -1, and ToPcm16 would clip it to -32767.
  for (std::int16_t value : pcm.samples) signal.samples.push_back(static_cast<float>(value) / 32767.0f);
  return signal;
}

}  // namespace soundsynth
