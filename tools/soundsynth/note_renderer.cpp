/*
 * Renders one note as a single channel of samples. RenderNote sums an oscillator per frequency, or
 * draws noise, and shapes each sample with EnvelopeLevel; the low-pass, the echoes and the gain
 * then run over the whole buffer in that order. No state survives a call, so the same note, track
 * and seed give the same samples.
 */
#include "note_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace soundsynth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEchoFloor = 0.001;                              // echoes quieter than this are left out
constexpr double kSoftSquare[] = {1, 0, 0.22, 0, 0.08, 0, 0.03};  // odd partials, rounder than a square

// xorshift32: cheap, and the same on every machine.
float NextNoise(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // A nonzero state stays nonzero, so the result runs from about -1 to 1.
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

double Additive(std::span<const double> partials, double phase) {
  double value = 0, total = 0;
  for (std::size_t k = 0; k < partials.size(); ++k) {
    value += partials[k] * std::sin(kTwoPi * static_cast<double>(k + 1) * phase);
    total += partials[k];
  }
  // Dividing by the sum of the partials keeps the result within -1 to 1 when none is negative. The
  // sum must not be zero.
  return value / total;
}

// One period of the wave, phase in [0, 1); every wave starts at 0 and rises, like a sine.
double WaveValue(const Track& track, double phase) {
  switch (track.wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      // Phase 0 gives 4 * 0.25 - 1 = 0, phase 0.25 gives 1 and phase 0.75 gives -1.
      return 4 * std::abs(std::fmod(phase + 0.75, 1.0) - 0.5) - 1;
    case Wave::SoftSquare:
      return Additive(kSoftSquare, phase);
    case Wave::Harmonics:
      return Additive(track.harmonics, phase);
    // RenderNote draws noise itself and does not come here for it.
    case Wave::Noise:
      return 0;
  }
  return 0;
}

// Two one-pole low-pass stages: a gentle 12 dB per octave roll-off that takes the edge off.
void LowPass(std::vector<float>& samples, double cutoff, int sampleRate) {
  const double a = 1 - std::exp(-kTwoPi * cutoff / sampleRate);
  double first = 0, second = 0;
  for (float& sample : samples) {
    first += a * (sample - first);
    second += a * (first - second);
    sample = static_cast<float>(second);
  }
}

std::vector<float> AddEchoes(const std::vector<float>& dry, const Echo& echo, double secondsPerBeat, int sampleRate) {
  const auto spacing = static_cast<std::size_t>(std::lround(echo.delay * secondsPerBeat * sampleRate));
  std::vector<double> gains;
  // Each echo is feedback times the one before. With mix 0.4 and feedback 0.5 the ninth has a gain
  // of about 0.0016 and the tenth would fall below the floor, so nine are kept. Feedback must be
  // below 1 for the loop to end.
  for (double gain = echo.mix; gain >= kEchoFloor && spacing > 0; gain *= echo.feedback) {
    gains.push_back(gain);
    if (echo.feedback <= 0) break;
  }
  std::vector<float> wet(dry.size() + gains.size() * spacing, 0.0f);
  std::copy(dry.begin(), dry.end(), wet.begin());
  for (std::size_t k = 0; k < gains.size(); ++k)
    for (std::size_t i = 0; i < dry.size(); ++i) wet[i + (k + 1) * spacing] += static_cast<float>(gains[k] * dry[i]);
  return wet;
}

}  // namespace

double EnvelopeLevel(const Envelope& envelope, double seconds, double heldSeconds) {
  const auto held = [&](double t) {
    if (t < envelope.attack) {
      const double rise = std::sin(std::numbers::pi / 2 * t / envelope.attack);
      return rise * rise;  // starts flat at zero: no click
    }
    if (envelope.decay <= 0) return envelope.sustain;
    // After decay seconds exp(-3), about 5%, of the distance to the sustain level is left.
    return envelope.sustain + (1 - envelope.sustain) * std::exp(-3 * (t - envelope.attack) / envelope.decay);
  };
  if (seconds < heldSeconds) return held(seconds);
  const double sinceRelease = seconds - heldSeconds;
  if (sinceRelease >= envelope.release) return 0;
  // The release starts from the level actually reached, so a note let go halfway through its
  // attack fades from 0.5 without a jump. A release of 0 has already returned above, before this
  // division.
  return held(heldSeconds) * 0.5 * (1 + std::cos(std::numbers::pi * sinceRelease / envelope.release));
}

std::vector<float> RenderNote(const Track& track, const Note& note, double secondsPerBeat, int sampleRate,
                              std::uint32_t noiseSeed) {
  const double held = note.length * secondsPerBeat;
  // The filter's own tail (five time constants) follows the release.
  const double filterTail = track.lowpass > 0 ? 5 / (kTwoPi * track.lowpass) : 0;
  const auto frames =
      static_cast<std::size_t>(std::ceil((held + track.envelope.release + filterTail) * sampleRate)) + 1;
  std::vector<float> samples(frames, 0.0f);
  std::vector<double> phases(note.frequencies.size(), 0.0);
  const double chordScale = note.frequencies.empty() ? 1 : 1 / std::sqrt(static_cast<double>(note.frequencies.size()));
  // xorshift would stay at zero for ever, so the lowest bit is set. Seeds 2 and 3 therefore give
  // the same noise.
  std::uint32_t noise = noiseSeed | 1;

  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double level = EnvelopeLevel(track.envelope, t, held);
    double value = 0;
    if (track.wave == Wave::Noise) {
      value = NextNoise(noise);
    } else {
      // The pitch reaches the glide ratio when the held time ends and keeps it through the
      // release. A glide of 2 is about 1.41 halfway and an octave up at the end. The held time
      // must be above zero.
      const double glide = std::pow(note.glide, std::min(t / held, 1.0));
      const double vibrato = track.vibrato.depth > 0
                                 ? std::pow(2.0, track.vibrato.depth / 12 * std::sin(kTwoPi * track.vibrato.rate * t))
                                 : 1.0;
      for (std::size_t k = 0; k < phases.size(); ++k) {
        value += WaveValue(track, phases[k]);
        // Adding up the phase keeps the wave continuous while glide and vibrato change its
        // frequency. It advances after the value is read, so a note starts at phase 0.
        phases[k] = std::fmod(phases[k] + note.frequencies[k] * glide * vibrato / sampleRate, 1.0);
      }
      value *= chordScale;
    }
    samples[i] = static_cast<float>(value * level);
  }
  if (track.lowpass > 0) LowPass(samples, track.lowpass, sampleRate);
  // Echoes are made from the filtered sound and lengthen the buffer beyond frames.
  if (track.echo.mix > 0) samples = AddEchoes(samples, track.echo, secondsPerBeat, sampleRate);
  const auto gain = static_cast<float>(track.gain * note.gain);
  for (float& sample : samples) sample *= gain;
  return samples;
}

}  // namespace soundsynth
