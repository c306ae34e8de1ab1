// The last steps from a mix to a clip: level, fades, silence trimming and the loop's start point.
#pragma once

#include "signal.h"

namespace soundsynth {

// Scales the signal so its highest peak is `peakDb` below full scale. Silence stays silence.
void Normalise(Signal& signal, double peakDb);

// Raised-cosine fades over `milliseconds` at both ends: the first and last samples become zero.
void FadeEnds(Signal& signal, double milliseconds);

// Cuts what is quieter than `threshold` (of full scale) at both ends, keeping `marginMs` of it.
void TrimSilence(Signal& signal, float threshold, double marginMs);

// Turns a seamless loop so that it starts, within `windowMs` before its seam, on the quietest
// sample whose step from the sample before (the loop's last) is no larger than the mean step.
// The loop stays seamless; only where playback enters it moves, by a few milliseconds at most.
void AlignLoopStart(Signal& signal, double windowMs);

}  // namespace soundsynth
