/*
 * Turns a note name into a frequency by way of its MIDI number, in equal temperament around A4.
 */
#include "pitch.h"

#include <charconv>
#include <cmath>

namespace soundsynth {

std::optional<double> NoteFrequency(std::string_view name) {
  constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t next = 1;
  if (name[next] == '#' || name[next] == 'b') semitone += name[next++] == '#' ? 1 : -1;
  int octave = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + next, end, octave);
  if (error != std::errc{} || stop != end || octave < -1 || octave > 9) return std::nullopt;
  // MIDI puts A4 at 69: "Bb5" is 12 * 6 + 10 = 82, 13 semitones higher, about 932 Hz.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace soundsynth
