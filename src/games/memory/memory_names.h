// The names the memory game builds from the pack: its pictures, the tap sound and the two clips it
// finds by resource path. A resource path ("Audios/memory/game-memory-item-find") names the clip by its
// last part, as the engine's clip names are plain file names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "session/pack.h"

namespace QuilloryApp::MemoryGame {

// "game-memory-" + the pack's string form + "-" + `part` ("game-memory-city-cover-1").
std::string PictureName(QuilloryHelpers::Pack pack, std::string_view part);
// "game-memory-tap-" + the pack's string form; Asia taps with the Wild West clip.
std::string TapSoundName(QuilloryHelpers::Pack pack);
// The clip of a found item: its own for City and Sea, the common one for every other pack.
std::string ItemFindPath(QuilloryHelpers::Pack pack);
// The clip of the covers' wave: its own for Sea, the common one for every other pack.
std::string CoversAppearPath(QuilloryHelpers::Pack pack);
// The first clip of `clips` named exactly as the last part of `path`, or null.
qe::AudioClipRef ClipAtPath(std::string_view path, const std::vector<qe::AudioClipRef>& clips);

}  // namespace QuilloryApp::MemoryGame
