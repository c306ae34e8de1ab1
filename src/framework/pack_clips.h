// Clips that a scene lists and a game finds by exact name, most of them named after the pack.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace QuilloryApp {

// The first clip of `clips` named exactly `audioName`, or null.
qe::AudioClipRef ReturnAudio(std::string_view audioName, const std::vector<qe::AudioClipRef>& clips);
// The current pack's music among `backgrounds`: the clip named "game-bg-" + the pack's string form
// ("game-bg-wild-west"). The shared scenes (colouring, puzzles, memory) always play it; the other
// games when they have no music of their own.
qe::AudioClipRef PackMusic(const std::vector<qe::AudioClipRef>& backgrounds);

}  // namespace QuilloryApp
