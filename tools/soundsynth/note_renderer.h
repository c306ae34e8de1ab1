// One note of a track, rendered alone: oscillators (a chord is several), the envelope, pitch glide
// and vibrato, the low-pass filter and the echoes. Every note starts and ends at silence.
#pragma once

#include <cstdint>
#include <vector>

#include "recipe.h"

namespace soundsynth {

// Mono samples from the note's start until its last echo dies away, scaled by the track's and the
// note's gain. `noiseSeed` makes noise the same on every render.
std::vector<float> RenderNote(const Track& track, const Note& note, double secondsPerBeat, int sampleRate,
                              std::uint32_t noiseSeed);

// The envelope level `seconds` after the note began, for a note held `heldSeconds`.
double EnvelopeLevel(const Envelope& envelope, double seconds, double heldSeconds);

}  // namespace soundsynth
