/*
 * Turns a JSON recipe into a Recipe, refusing unknown fields, values out of range and settings
 * that contradict each other. LoadRecipe opens and parses the file and hands the document to
 * ParseRecipe, which reads the clip-wide settings first because the checks on each track depend on
 * them. ReadTrack likewise settles the wave before the harmonics and notes, whose rules follow
 * from it. A list of notes and a compact sequence both end up as the same Note values. The code
 * after a reader.Fail call counts on that call not returning.
 */
#include "recipe.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "field_reader.h"
#include "pitch.h"

namespace soundsynth {
namespace {

constexpr double kMaxBeats = 10000;

struct WaveName {
  std::string_view name;
  Wave wave;
};
constexpr WaveName kWaves[] = {{"sine", Wave::Sine},
                               {"triangle", Wave::Triangle},
                               {"soft-square", Wave::SoftSquare},
                               {"harmonics", Wave::Harmonics},
                               {"noise", Wave::Noise}};

std::optional<double> PitchOf(const nlohmann::json& value) {
  if (value.is_number()) {
    const double hertz = value.get<double>();
    if (hertz >= 20 && hertz <= 20000) return hertz;
    return std::nullopt;
  }
  if (value.is_string()) return NoteFrequency(value.get<std::string>());
  return std::nullopt;
}

const std::string kPitchHelp = "is not a note name or a frequency (use C4, F#3, Bb5, or 20 to 20000 Hz)";

double ReadPitch(const FieldReader& reader, std::string_view key, const nlohmann::json& value) {
  auto hertz = PitchOf(value);
  // Only a string can be fetched as one; dump() writes out other JSON values for the message,
  // where get would throw a type error of its own.
  if (!hertz) reader.Fail(key, "'" + (value.is_string() ? value.get<std::string>() : value.dump()) + "' " + kPitchHelp);
  return *hertz;
}

// A track that names no wave is a sine. There is no return after the loop, so Fail must throw.
Wave ReadWave(const FieldReader& reader) {
  const std::string name = reader.Text("wave", "sine");
  for (const WaveName& entry : kWaves)
    if (entry.name == name) return entry.wave;
  reader.Fail("wave", "'" + name + "' is not a wave (use sine, triangle, soft-square, harmonics or noise)");
}

Envelope ReadEnvelope(const FieldReader& track) {
  Envelope envelope;
  // Without an envelope the defaults of the struct stand; with one, each field left out still
  // falls back to its own default.
  if (!track.Has("envelope")) return envelope;
  const FieldReader reader = track.Child("envelope");
  reader.OnlyFields({"attack", "decay", "sustain", "release"});
  // The shortest attack and release still ramp over ~100 samples: no note starts or ends in a click.
  envelope.attack = reader.Number("attack", envelope.attack, 0.002, 5);
  envelope.decay = reader.Number("decay", envelope.decay, 0, 10);
  envelope.sustain = reader.Number("sustain", envelope.sustain, 0, 1);
  envelope.release = reader.Number("release", envelope.release, 0.005, 10);
  return envelope;
}

std::vector<double> ReadHarmonics(const FieldReader& track, Wave wave) {
  // Harmonics given for another wave are an error, not ignored, so that a forgotten "wave" shows
  // up at once.
  if (wave != Wave::Harmonics) {
    if (track.Has("harmonics")) track.Fail("harmonics", "is only for the wave 'harmonics'");
    return {};
  }
  const nlohmann::json& list = track.Get("harmonics");
  if (!list.is_array() || list.empty() || list.size() > 32)
    track.Fail("harmonics", "must be a list of 1 to 32 partial amplitudes");
  std::vector<double> harmonics;
  double total = 0;
  for (const auto& value : list) {
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
      track.Fail("harmonics", "every partial amplitude must be a number from 0 to 1");
    harmonics.push_back(value.get<double>());
    total += harmonics.back();
  }
  // No amplitude is negative by now, so the total is 0 only when every partial is.
  if (total <= 0) track.Fail("harmonics", "at least one partial must be heard");
  return harmonics;
}

Note ReadNote(const FieldReader& reader, Wave wave) {
  reader.OnlyFields({"at", "length", "pitch", "to", "gain"});
  Note note;
  note.at = reader.RequiredNumber("at", 0, kMaxBeats);
  note.length = reader.RequiredNumber("length", 0.001, kMaxBeats);
  note.gain = reader.Number("gain", 1, 0, 4);
  // A noise note leaves here with no frequencies and a glide of 1; the pitch fields are refused
  // because they would do nothing.
  if (wave == Wave::Noise) {
    for (const char* key : {"pitch", "to"})
      if (reader.Has(key)) reader.Fail(key, "a noise track has no pitch");
    return note;
  }
  const nlohmann::json& pitch = reader.Get("pitch");
  if (pitch.is_array()) {
    if (pitch.empty() || pitch.size() > 8) reader.Fail("pitch", "a chord has 1 to 8 pitches");
    for (const auto& value : pitch) note.frequencies.push_back(ReadPitch(reader, "pitch", value));
  } else {
    note.frequencies.push_back(ReadPitch(reader, "pitch", pitch));
  }
  // The glide is a ratio, not a frequency: from C4 to C5 it is 2. For a chord it is measured from
  // the first pitch, so C4 and E4 with "to" C5 also give 2. The checks above guarantee that there
  // is a first pitch.
  if (reader.Has("to")) note.glide = ReadPitch(reader, "to", reader.Get("to")) / note.frequencies.front();
  return note;
}

// "C5:1 E5:0.5 -:1 C4+E4+G4:2": pitch (or "-" for a rest, "x" for a noise hit, "+" for a chord)
// and beats, one note after the other.
std::vector<Note> ReadSequence(const FieldReader& reader, Wave wave) {
  // Tokens are split at whitespace, and `at` moves on by the beats of each. From start 0, "C5:1
  // E5:0.5 -:1 C4+E4+G4:2" gives notes at beats 0, 1 and 2.5.
  std::istringstream tokens(reader.Text("sequence", ""));
  double at = reader.Number("start", 0, 0, kMaxBeats);
  std::vector<Note> notes;
  std::string token;
  for (int index = 1; tokens >> token; ++index) {
    // The number in the message counts tokens from 1, rests included, so it can be larger than the
    // note's place in `notes`.
    const auto fail = [&](const std::string& problem) {
      reader.Fail("sequence", "note " + std::to_string(index) + " '" + token + "': " + problem);
    };
    const auto colon = token.find(':');
    if (colon == std::string::npos) fail("write pitch:beats, like C5:1");
    double beats = 0;
    const char* end = token.data() + token.size();
    // The number must reach the end of the token: "C5:1x" stops early and "C5:" has nothing to
    // read, and both are refused.
    const auto [stop, error] = std::from_chars(token.data() + colon + 1, end, beats);
    if (error != std::errc{} || stop != end || beats <= 0 || beats > kMaxBeats)
      fail("the beats must be a positive number");
    const std::string pitches = token.substr(0, colon);
    if (pitches != "-") {
      // Glide and gain stay 1, as a sequence has no way to write them. The frequencies are filled
      // in below, or stay empty for noise.
      Note note{at, beats, {}, 1, 1};
      if (wave == Wave::Noise) {
        if (pitches != "x") fail("a noise track plays 'x' (or '-' for a rest)");
      } else {
        std::istringstream chord(pitches);
        for (std::string name; std::getline(chord, name, '+');) {
          auto hertz = NoteFrequency(name);
          if (!hertz) fail("'" + name + "' is not a note name (use C4, F#3 or Bb5)");
          note.frequencies.push_back(*hertz);
        }
        // Reached by a token such as ":1", where nothing stands before the colon and the loop
        // above never runs.
        if (note.frequencies.empty()) fail("there is no pitch");
      }
      notes.push_back(note);
    }
    // Rests pass through here too; adding no note but moving the time on is all they do.
    at += beats;
  }
  // A sequence made of rests alone ends here as well.
  if (notes.empty()) reader.Fail("sequence", "has no notes");
  return notes;
}

// Needs the recipe's channels and sample rate already read, since the limits on pan and lowpass
// come from them.
Track ReadTrack(const FieldReader& reader, const Recipe& recipe) {
  reader.OnlyFields(
      {"wave", "harmonics", "envelope", "gain", "pan", "lowpass", "vibrato", "echo", "notes", "sequence", "start"});
  Track track;
  track.wave = ReadWave(reader);
  track.harmonics = ReadHarmonics(reader, track.wave);
  track.envelope = ReadEnvelope(reader);
  track.gain = reader.Number("gain", 1, 0, 4);
  track.pan = reader.Number("pan", 0, -1, 1);
  if (track.pan != 0 && recipe.channels != 2) reader.Fail("pan", "needs a stereo recipe (channels 2)");
  // The upper limit is half the sample rate, the highest frequency samples can carry: 22050 Hz at
  // 44100.
  track.lowpass = reader.Number("lowpass", 0, 20, recipe.sampleRate / 2.0);
  if (reader.Has("vibrato")) {
    const FieldReader vibrato = reader.Child("vibrato");
    vibrato.OnlyFields({"rate", "depth"});
    track.vibrato = {vibrato.RequiredNumber("rate", 0.1, 20), vibrato.RequiredNumber("depth", 0, 2)};
  }
  if (reader.Has("echo")) {
    const FieldReader echo = reader.Child("echo");
    echo.OnlyFields({"delay", "feedback", "mix"});
    track.echo = {echo.RequiredNumber("delay", 0.01, 16), echo.Number("feedback", 0.4, 0, 0.9),
                  echo.Number("mix", 0.3, 0, 1)};
  }
  // The two are equal when both fields are there or neither is, so this one test lets through
  // exactly one of them.
  if (reader.Has("notes") == reader.Has("sequence")) reader.Fail("notes", "give either notes or a sequence");
  if (reader.Has("start") && !reader.Has("sequence")) reader.Fail("start", "is only for a sequence");
  if (reader.Has("notes")) {
    const nlohmann::json& list = reader.Get("notes");
    if (!list.is_array() || list.empty()) reader.Fail("notes", "must be a list of notes");
    for (std::size_t i = 0; i < list.size(); ++i)
      track.notes.push_back(ReadNote(reader.Element("notes", i), track.wave));
  } else {
    track.notes = ReadSequence(reader, track.wave);
  }
  return track;
}

// Two bars of 4 beats allow starts below beat 8: 7.5 passes, 8 doesn't. Only the start is checked,
// because a note may ring past the end and RenderMix wraps it round.
void CheckLoopTimes(const FieldReader& reader, const Recipe& recipe, std::size_t trackIndex) {
  const double beats = recipe.bars * recipe.beatsPerBar;
  const Track& track = recipe.tracks[trackIndex];
  for (std::size_t n = 0; n < track.notes.size(); ++n)
    if (track.notes[n].at >= beats) {
      const FieldReader trackReader = reader.Element("tracks", trackIndex);
      // ReadTrack adds one note for each list element, so n is also the index in the recipe's own
      // list. Notes of a sequence have no field of their own, so the whole sequence is named.
      const std::string field = trackReader.Has("notes") ? "notes[" + std::to_string(n) + "].at" : "sequence";
      trackReader.Fail(
          field, "a note starts after the loop ends (it has " + std::to_string(static_cast<int>(beats)) + " beats)");
    }
}

}  // namespace

Recipe ParseRecipe(const nlohmann::json& document, const std::string& file, std::string name) {
  const FieldReader reader(document, file, "");
  reader.OnlyFields({"format", "sampleRate", "channels", "tempo", "loop", "bars", "beatsPerBar", "length", "peakDb",
                     "fadeMs", "tracks"});
  Recipe recipe;
  recipe.name = std::move(name);
  // The fallback 0 is never a valid format, so a recipe without the field is refused too.
  if (reader.Integer("format", 0, 0, 1000) != kRecipeFormat)
    reader.Fail("format", "must be " + std::to_string(kRecipeFormat));
  recipe.sampleRate = reader.Integer("sampleRate", recipe.sampleRate, 8000, 96000);
  recipe.channels = reader.Integer("channels", recipe.channels, 1, 2);
  recipe.tempo = reader.Number("tempo", recipe.tempo, 20, 300);
  recipe.loop = reader.Boolean("loop", false);
  recipe.peakDb = reader.Number("peakDb", recipe.peakDb, -40, -3);
  if (recipe.loop) {
    recipe.bars = reader.Integer("bars", 0, 1, 64);
    // Tells a missing "bars" from a written one; the fallback 0 would make a loop of no length.
    if (!reader.Has("bars")) reader.Fail("bars", "a loop needs its length in bars");
    recipe.beatsPerBar = reader.Integer("beatsPerBar", recipe.beatsPerBar, 1, 16);
    // Fields that belong to the other kind of clip are refused in both branches, so a setting
    // without effect can't go unnoticed.
    for (const char* key : {"length", "fadeMs"})
      if (reader.Has(key)) reader.Fail(key, "is not for a loop (its length is whole bars and its seam has no fade)");
  } else {
    for (const char* key : {"bars", "beatsPerBar"})
      if (reader.Has(key)) reader.Fail(key, "is only for a loop");
    if (reader.Has("length")) recipe.length = reader.RequiredNumber("length", 0.01, kMaxBeats);
    recipe.fadeMs = reader.Number("fadeMs", recipe.fadeMs, 1, 100);
  }
  const nlohmann::json& tracks = reader.Get("tracks");
  if (!tracks.is_array() || tracks.empty()) reader.Fail("tracks", "must be a list of tracks");
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    recipe.tracks.push_back(ReadTrack(reader.Element("tracks", i), recipe));
    // Runs after the push, because CheckLoopTimes looks the track up in recipe.tracks.
    if (recipe.loop) CheckLoopTimes(reader, recipe, i);
  }
  return recipe;
}

Recipe LoadRecipe(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::ifstream stream(path);
  if (!stream) throw RecipeError(file + ": couldn't be opened");
  nlohmann::json document;
  // Parse errors become RecipeError, so that callers see the file name and one type of exception.
  try {
    document = nlohmann::json::parse(stream);
  } catch (const nlohmann::json::parse_error& error) {
    throw RecipeError(file + ": not valid JSON: " + error.what());
  }
  return ParseRecipe(document, file, path.stem().string());
}

}  // namespace soundsynth
