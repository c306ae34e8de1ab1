// Test helpers: clips made in code.
#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/pcm.h"

namespace qe::testing {

// A sine tone at a quarter of full scale.
inline PcmData Tone(double seconds, double frequency = 440, int sampleRate = 44100, int channels = 1) {
  PcmData pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = channels;
  const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
  for (std::size_t i = 0; i < frames; ++i) {
    const double value = 0.25 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate);
    for (int c = 0; c < channels; ++c) pcm.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
  }
  return pcm;
}

inline AudioClipRef ToneClip(std::string name, double seconds) {
  return AudioClip::FromSamples(std::move(name), Tone(seconds));
}

}  // namespace qe::testing
