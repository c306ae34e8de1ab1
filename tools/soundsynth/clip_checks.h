// The rules every clip a child hears must meet, measured on the 16-bit clip itself.
//
//   - the peak stays below -3 dBFS (the synthesiser aims at about -6);
//   - a clip that doesn't loop starts and ends at silence (no click when it starts or stops);
//   - a loop joins end to start smoothly: the step from its last sample to its first is no larger
//     than the steps the clip makes around its seam (the largest within a millisecond either side,
//     give or take a 16-bit rounding), and neither is its first sample (the step it makes when it
//     starts from silence). A continuous wave passes however steep it is at the seam; a wave cut
//     mid-swing jumps far beyond its neighbours.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/pcm.h"

namespace soundsynth {

inline constexpr double kMaxPeakDb = -3;
inline constexpr double kEdgeLimit = 0.002;  // of full scale, about -54 dBFS
inline constexpr double kSeamWindowMs = 1;
inline constexpr double kRoundingSlack = 2.0 / 32767;

struct ClipMeasures {
  double peakDb = -1000;   // of full scale
  double firstSample = 0;  // largest magnitude over the channels, of full scale
  double lastSample = 0;
  double seamStep = 0;       // |last - first|, largest over the channels, of full scale
  double stepsNearSeam = 0;  // the largest |x[i+1] - x[i]| within kSeamWindowMs of the seam, seam excluded
};

ClipMeasures Measure(const qe::PcmData& clip);

// What breaks the rules, one line each; empty when the clip is fine.
std::vector<std::string> CheckClip(const qe::PcmData& clip, bool loop);

}  // namespace soundsynth
