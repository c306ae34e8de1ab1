// A sound recipe: what the synthesiser renders into one clip. Read from assets/sounds/NAME.json;
// docs/sound-recipes.md describes every field.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundsynth {

inline constexpr int kRecipeFormat = 1;

// A recipe that can't be rendered. The message names the file and the field: "pop.json: tracks[0].wave: ...".
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, SoftSquare, Harmonics, Noise };

// Times of the envelope are in seconds, whatever the tempo: they are the instrument's character.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;    // time to fall from the peak to the sustain level
  double sustain = 0.7;  // level held while the note is held, 0..1
  double release = 0.1;  // time to fade to silence after the note is let go
};

struct Vibrato {
  double rate = 0;   // Hz
  double depth = 0;  // semitones either way
};

// Repeats of each note `delay` beats apart, each `feedback` times the previous, heard at `mix`.
struct Echo {
  double delay = 0;
  double feedback = 0;
  double mix = 0;
};

struct Note {
  double at = 0;                    // beats from the start
  double length = 0;                // beats held; the release follows
  std::vector<double> frequencies;  // Hz, several for a chord; empty for noise
  double glide = 1;                 // the pitch at the end of the note over the pitch at its start
  double gain = 1;
};

struct Track {
  Wave wave = Wave::Sine;
  std::vector<double> harmonics;  // amplitudes of partials 1, 2, 3... (Wave::Harmonics)
  Envelope envelope;
  double gain = 1;
  double pan = 0;      // -1 (left) .. 1 (right), stereo recipes only
  double lowpass = 0;  // Hz; 0 leaves the sound unfiltered
  Vibrato vibrato;
  Echo echo;
  std::vector<Note> notes;
};

struct Recipe {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  double tempo = 60;  // beats per minute: at 60 a beat is a second
  bool loop = false;
  int bars = 0;  // loop length (loops only)
  int beatsPerBar = 4;
  std::optional<double> length;  // clip length in beats (not for loops); default: until the last sound dies away
  double peakDb = -6;
  double fadeMs = 5;  // fade at both ends (not for loops)
  std::vector<Track> tracks;

  double secondsPerBeat() const { return 60.0 / tempo; }
  double loopSeconds() const { return bars * beatsPerBar * secondsPerBeat(); }
};

// Checks every field; `file` names the recipe in error messages. Throws RecipeError.
Recipe ParseRecipe(const nlohmann::json& document, const std::string& file, std::string name);
// Reads the file (its stem is the clip name) and parses it. Throws RecipeError.
Recipe LoadRecipe(const std::filesystem::path& path);

}  // namespace soundsynth
