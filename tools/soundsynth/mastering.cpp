/*
 * Works in place on interleaved samples, where one frame holds a sample for each channel. Levels
 * and steps are judged by the loudest channel of a frame, and cuts, fades and rotations move or
 * scale whole frames, so the channels stay in step. The four public functions share no state and
 * can be called separately.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {
namespace {

std::size_t Frames(double milliseconds, int sampleRate) {
  return static_cast<std::size_t>(std::lround(milliseconds / 1000 * sampleRate));
}

float FrameMagnitude(const Signal& signal, std::size_t frame) {
  float magnitude = 0;
  for (int c = 0; c < signal.channels; ++c) magnitude = std::max(magnitude, std::abs(signal.at(frame, c)));
  return magnitude;
}

// The largest step over the channels from `before` to `frame`.
float FrameStep(const Signal& signal, std::size_t before, std::size_t frame) {
  float step = 0;
  for (int c = 0; c < signal.channels; ++c) step = std::max(step, std::abs(signal.at(frame, c) - signal.at(before, c)));
  return step;
}

// The mean |x[i+1] - x[i]| over the signal and its channels.
double MeanStep(const std::vector<float>& samples, int channels) {
  const auto stride = static_cast<std::size_t>(channels);
  if (samples.size() <= stride) return 0;
  double total = 0;
  // The sample one stride back is the same channel in the previous frame. The step across the
  // loop's seam is not counted.
  for (std::size_t i = stride; i < samples.size(); ++i) total += std::abs(samples[i] - samples[i - stride]);
  return total / static_cast<double>(samples.size() - stride);
}

}  // namespace

void Normalise(Signal& signal, double peakDb) {
  float peak = 0;
  for (float value : signal.samples) peak = std::max(peak, std::abs(value));
  // Silence has no peak to scale from; dividing by it would give an infinite gain.
  if (peak <= 0) return;
  const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
  for (float& value : signal.samples) value *= gain;
}

void FadeEnds(Signal& signal, double milliseconds) {
  const std::size_t frames = signal.frames();
  if (frames == 0) return;
  // At least one frame is faded, so the ends reach zero even for 0 ms. The upper limit lets the
  // two fades share no more than the middle frame.
  const std::size_t length = std::clamp<std::size_t>(Frames(milliseconds, signal.sampleRate), 1, (frames + 1) / 2);
  for (std::size_t i = 0; i < length; ++i) {
    // Zero at the very first and last samples, rising to one `length` samples in.
    const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length));
    for (int c = 0; c < signal.channels; ++c) {
      signal.at(i, c) *= gain;
      signal.at(frames - 1 - i, c) *= gain;
    }
  }
}

void TrimSilence(Signal& signal, float threshold, double marginMs) {
  const std::size_t frames = signal.frames();
  // last is one past the final loud frame. If frames 300 to 699 are loud and the margin is 100,
  // frames 200 to 799 are kept. A wholly quiet signal keeps at most one margin from its end.
  std::size_t first = 0, last = frames;
  while (first < frames && FrameMagnitude(signal, first) < threshold) ++first;
  while (last > first && FrameMagnitude(signal, last - 1) < threshold) --last;
  const std::size_t margin = Frames(marginMs, signal.sampleRate);
  first = first > margin ? first - margin : 0;
  last = std::min(frames, last + margin);
  const auto channels = static_cast<std::size_t>(signal.channels);
  signal.samples = std::vector<float>(signal.samples.begin() + static_cast<std::ptrdiff_t>(first * channels),
                                      signal.samples.begin() + static_cast<std::ptrdiff_t>(last * channels));
}

void AlignLoopStart(Signal& signal, double windowMs) {
  const std::size_t frames = signal.frames();
  if (frames < 2) return;
  const auto typical = static_cast<float>(MeanStep(signal.samples, signal.channels));
  const std::size_t window = std::min(frames - 1, Frames(windowMs, signal.sampleRate));
  std::size_t best = 0;
  // Above full scale, so a first candidate within range wins. If none qualifies, best stays 0 and
  // the rotation changes nothing.
  float bestMagnitude = 2;
  for (std::size_t back = 0; back <= window; ++back) {
    // back = 0 is the present start and back = 1 the last frame; the modulo joins the two ends.
    const std::size_t start = (frames - back) % frames;
    const std::size_t before = (start + frames - 1) % frames;
    // The step into start becomes the new seam, so a steep one is passed over however quiet the
    // sample is.
    if (FrameStep(signal, before, start) > typical) continue;
    if (const float magnitude = FrameMagnitude(signal, start); magnitude < bestMagnitude) {
      bestMagnitude = magnitude;
      best = start;
    }
  }
  const auto channels = static_cast<std::ptrdiff_t>(signal.channels);
  std::rotate(signal.samples.begin(), signal.samples.begin() + static_cast<std::ptrdiff_t>(best) * channels,
              signal.samples.end());
}

}  // namespace soundsynth
