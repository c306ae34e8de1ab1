/*
 * Measures a clip once, as levels and steps between neighbouring samples, and turns the measures
 * that break a limit into readable messages. CheckClip first refuses clips too short to measure,
 * then calls Measure and applies either the loop rules or the rules for a clip with two free ends.
 * Nothing is changed in the clip, and several problems can be reported together.
 */
#include "clip_checks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "signal.h"

namespace soundsynth {
namespace {

std::string Format(double value) {
  std::ostringstream text;
  text.precision(3);
  text << value;
  return text.str();
}

}  // namespace

ClipMeasures Measure(const qe::PcmData& clip) {
  const Signal signal = FromPcm16(clip);
  ClipMeasures measures;
  const std::size_t frames = signal.frames();
  if (frames == 0) return measures;
  float peak = 0;
  for (float value : signal.samples) peak = std::max(peak, std::abs(value));
  // Silence has no logarithm, so it gets a level far below any limit. A peak of 0.5 gives about -6
  // dB.
  measures.peakDb = peak > 0 ? 20 * std::log10(peak) : -1000;
  for (int c = 0; c < signal.channels; ++c) {
    const float first = signal.at(0, c), last = signal.at(frames - 1, c);
    measures.firstSample = std::max<double>(measures.firstSample, std::abs(first));
    measures.lastSample = std::max<double>(measures.lastSample, std::abs(last));
    measures.seamStep = std::max<double>(measures.seamStep, std::abs(last - first));
  }
  // Steps from frame i to i + 1 on both sides of the seam (the seam is the step from the last frame to 0).
  const auto window = std::min<std::size_t>(frames / 2 - 1, std::lround(kSeamWindowMs / 1000 * signal.sampleRate));
  // k counts outwards from both ends. With 4 frames the window is 1, so the steps 0 to 1 and 2 to
  // 3 are measured and the middle one is not.
  for (std::size_t k = 0; k < window; ++k)
    for (std::size_t i : {k, frames - 2 - k})
      for (int c = 0; c < signal.channels; ++c)
        measures.stepsNearSeam =
            std::max<double>(measures.stepsNearSeam, std::abs(signal.at(i + 1, c) - signal.at(i, c)));
  return measures;
}

std::vector<std::string> CheckClip(const qe::PcmData& clip, bool loop) {
  std::vector<std::string> problems;
  // Two frames are the fewest for which Measure's frames / 2 - 1 does not wrap below zero.
  if (clip.Frames() < 2) return {"the clip is empty"};
  const ClipMeasures m = Measure(clip);
  // A peak of exactly kMaxPeakDb is refused too.
  if (m.peakDb >= kMaxPeakDb)
    problems.push_back("the peak is " + Format(m.peakDb) + " dBFS, above " + Format(kMaxPeakDb));
  if (loop) {
    // Entering the loop from silence is a seam too: its first sample must not jump either.
    const double allowed = m.stepsNearSeam + kRoundingSlack;
    if (m.firstSample > allowed)
      problems.push_back("the loop starts at " + Format(m.firstSample) + ", more than the steps around its seam (" +
                         Format(m.stepsNearSeam) + ")");
    if (m.seamStep > allowed)
      problems.push_back("the loop seam jumps " + Format(m.seamStep) + ", more than the steps around it (" +
                         Format(m.stepsNearSeam) + ")");
  } else {
    if (m.firstSample > kEdgeLimit)
      problems.push_back("the first sample is not near silence (" + Format(m.firstSample) + ")");
    if (m.lastSample > kEdgeLimit)
      problems.push_back("the last sample is not near silence (" + Format(m.lastSample) + ")");
  }
  return problems;
}

}  // namespace soundsynth
