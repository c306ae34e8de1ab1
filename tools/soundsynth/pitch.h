// Note names to frequencies: "A4" is 440 Hz; "C4" is middle C; sharps "#" and flats "b".
#pragma once

#include <optional>
#include <string_view>

namespace soundsynth {

// The frequency of a note name such as "C4", "F#3" or "Bb5" (octaves -1..9); empty if it isn't one.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace soundsynth
