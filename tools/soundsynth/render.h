// Renders recipes into clips.
#pragma once

#include "engine/audio/pcm.h"
#include "recipe.h"
#include "signal.h"

namespace soundsynth {

// Every note of every track, mixed at full level. A loop is exactly its bars long, and a sound
// still ringing at its end carries on at its start, so the seam is as smooth as any other instant.
Signal RenderMix(const Recipe& recipe);

// The finished clip: the mix faded at both ends, or for a loop turned to start at a quiet point
// near its seam (a loop has no fade), then normalised to the recipe's peak. Throws RecipeError if
// the recipe renders only silence.
qe::PcmData RenderClip(const Recipe& recipe);

// Spoken words (as espeak-ng writes them) made to meet the same rules: the silence around the
// words trimmed, short fades at both ends, and the level normalised to `peakDb`.
qe::PcmData FinishVoice(const qe::PcmData& speech, double peakDb = -6, double fadeMs = 5);

}  // namespace soundsynth
