/*
 * Checks how recipe JSON becomes a Recipe and how mistakes in it are reported. Good input goes
 * through Parse, and the tests compare the notes, times and defaults that come out. Bad input has
 * to throw a RecipeError whose text begins with the file name, followed where possible by the path
 * of the field at fault. Only the last test touches the disk, to cover the errors LoadRecipe
 * raises for a real path.
 */
#include "recipe.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/temp_folder.h"
#include "pitch.h"

namespace soundsynth {
namespace {

// The file name and recipe name are fixed here, so every message expected below starts with
// "bad.json: " and a parsed recipe is called "bad".
Recipe Parse(const std::string& text) { return ParseRecipe(nlohmann::json::parse(text), "bad.json", "bad"); }

TEST(PitchTest, NamesNotesInAnyOctave) {
  struct Case {
    const char* name;
    double hertz;
  };
  // The pitches are equal-tempered around A4 = 440 Hz: C4 lies nine semitones lower, so 440 *
  // 2^(-9/12) = 261.6256. C-1 and B9 sit in the lowest and highest octaves tried here.
  for (const Case& c : {Case{"A4", 440}, Case{"C4", 261.6256}, Case{"F#3", 184.9972}, Case{"Bb5", 932.3275},
                        Case{"C-1", 8.1758}, Case{"B9", 15804.2656}}) {
    // This has to be an ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(NoteFrequency(c.name)) << c.name;
    EXPECT_NEAR(*NoteFrequency(c.name), c.hertz, 1e-3) << c.name;
  }
  // These cover a letter past G, lower case, a missing octave, an octave just out of range at
  // either end (10 and -2), an unknown accidental, a fractional octave and empty text.
  for (const char* bad : {"H4", "c4", "C", "C10", "C#", "Cx4", "C4.5", "", "A-2"})
    EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(RecipeTest, ReadsNotesSequencesAndDefaults) {
  const Recipe recipe = Parse(R"({
    "format": 1, "tempo": 120,
    "tracks": [
      { "wave": "harmonics", "harmonics": [1, 0.5], "envelope": { "attack": 0.01 },
        "notes": [ { "at": 0.5, "length": 1, "pitch": ["C4", "E4"], "to": "C5", "gain": 0.5 } ] },
      { "sequence": "A4:1 -:0.5 C4+G4:2", "start": 4 }
    ]})");
  EXPECT_EQ(recipe.name, "bad");
  // At 120 beats a minute one beat lasts 60 / 120 = 0.5 s.
  EXPECT_DOUBLE_EQ(recipe.secondsPerBeat(), 0.5);
  EXPECT_DOUBLE_EQ(recipe.peakDb, -6);
  ASSERT_EQ(recipe.tracks.size(), 2u);
  const Note& chord = recipe.tracks[0].notes.at(0);
  EXPECT_EQ(chord.frequencies.size(), 2u);
  // The glide is a frequency ratio, not a target pitch: C4 to C5 is one octave, hence 2.
  EXPECT_NEAR(chord.glide, 2, 1e-9);
  EXPECT_DOUBLE_EQ(recipe.tracks[0].envelope.attack, 0.01);
  // The track sets only the attack, so the release must keep its default. Comparing with
  // Envelope{} keeps the test valid if that default changes.
  EXPECT_DOUBLE_EQ(recipe.tracks[0].envelope.release, Envelope{}.release);

  const std::vector<Note>& sequence = recipe.tracks[1].notes;
  ASSERT_EQ(sequence.size(), 2u) << "the rest is no note";
  EXPECT_DOUBLE_EQ(sequence[0].at, 4);
  // Times add up in beats from the track's start: A4 begins at 4 and lasts 1, the rest takes 0.5,
  // so the chord begins at 5.5.
  EXPECT_DOUBLE_EQ(sequence[1].at, 5.5);
  EXPECT_DOUBLE_EQ(sequence[1].length, 2);
  EXPECT_EQ(sequence[1].frequencies.size(), 2u);
}

TEST(RecipeTest, RefusesABadRecipeNamingTheFileAndTheField) {
  // A valid piece of a track, spliced into many cases so that the fault under test is not hidden
  // by missing notes.
  const std::string note = R"("notes": [ { "at": 0, "length": 1, "pitch": "C4" } ])";
  struct Case {
    std::string recipe;
    std::string message;  // the start of the error
  };
  // List indices in a path count from 0, while notes in a sequence count from 1, so D4 in "C4:1 D4
  // E4:1" is note 2. The "track" case also lacks "tracks", and the unknown field must be the one
  // reported. A bar has 4 beats, so after C4:2 D4:2 the third note would start at beat 4, which
  // already counts as after the end.
  const Case cases[] = {
      {R"({ "tracks": [ { )" + note + " } ] }", "bad.json: format: must be 1"},
      {R"({ "format": 1, "track": [] })", "bad.json: track: is not a known field"},
      {R"({ "format": 1 })", "bad.json: tracks: is missing"},
      {R"({ "format": 1, "tracks": [] })", "bad.json: tracks: must be a list of tracks"},
      {R"({ "format": 1, "peakDb": -1, "tracks": [ { )" + note + " } ] }",
       "bad.json: peakDb: must be between -40 and -3"},
      {R"({ "format": 1, "channels": 3, "tracks": [ { )" + note + " } ] }",
       "bad.json: channels: must be between 1 and 2"},
      {R"({ "format": 1, "tracks": [ { "wave": "saw", )" + note + " } ] }",
       "bad.json: tracks[0].wave: 'saw' is not a wave"},
      {R"({ "format": 1, "tracks": [ { "wave": "harmonics", )" + note + " } ] }",
       "bad.json: tracks[0].harmonics: is missing"},
      {R"({ "format": 1, "tracks": [ { "envelope": { "release": 0 }, )" + note + " } ] }",
       "bad.json: tracks[0].envelope.release: must be between 0.005 and 10"},
      {R"({ "format": 1, "tracks": [ { "envelope": { "atack": 0.1 }, )" + note + " } ] }",
       "bad.json: tracks[0].envelope.atack: is not a known field"},
      {R"({ "format": 1, "tracks": [ { "pan": 0.5, )" + note + " } ] }",
       "bad.json: tracks[0].pan: needs a stereo recipe"},
      {R"({ "format": 1, "tracks": [ {)" + note + R"(}, { "notes": [ { "at": 0, "length": 1, "pitch": "H2" } ] } ] })",
       "bad.json: tracks[1].notes[0].pitch: 'H2' is not a note name"},
      {R"({ "format": 1, "tracks": [ { "notes": [ { "at": 0, "length": 1, "pitch": 5 } ] } ] })",
       "bad.json: tracks[0].notes[0].pitch: '5' is not a note name or a frequency"},
      {R"({ "format": 1, "tracks": [ { "notes": [ { "at": 0, "pitch": "C4" } ] } ] })",
       "bad.json: tracks[0].notes[0].length: is missing"},
      {R"({ "format": 1, "tracks": [ { "notes": [ { "at": "0", "length": 1, "pitch": "C4" } ] } ] })",
       "bad.json: tracks[0].notes[0].at: must be a number"},
      {R"({ "format": 1, "tracks": [ { "wave": "noise", )" + note + " } ] }",
       "bad.json: tracks[0].notes[0].pitch: a noise track has no pitch"},
      {R"({ "format": 1, "tracks": [ { "sequence": "C4:1 D4 E4:1" } ] })",
       "bad.json: tracks[0].sequence: note 2 'D4': write pitch:beats"},
      {R"({ "format": 1, "tracks": [ { "sequence": "C4:1 Q4:1" } ] })",
       "bad.json: tracks[0].sequence: note 2 'Q4:1': 'Q4' is not a note name"},
      {R"({ "format": 1, "tracks": [ { "sequence": "C4:0" } ] })",
       "bad.json: tracks[0].sequence: note 1 'C4:0': the beats must be a positive number"},
      {R"({ "format": 1, "tracks": [ { "sequence": "C4:1", )" + note + " } ] }",
       "bad.json: tracks[0].notes: give either notes or a sequence"},
      {R"({ "format": 1, "loop": true, "tracks": [ { )" + note + " } ] }", "bad.json: bars: a loop needs its length"},
      {R"({ "format": 1, "loop": true, "bars": 1, "fadeMs": 5, "tracks": [ { )" + note + " } ] }",
       "bad.json: fadeMs: is not for a loop"},
      {R"({ "format": 1, "bars": 2, "tracks": [ { )" + note + " } ] }", "bad.json: bars: is only for a loop"},
      {R"({ "format": 1, "loop": true, "bars": 1, "tracks": [ { "sequence": "C4:2 D4:2 E4:1" } ] })",
       "bad.json: tracks[0].sequence: a note starts after the loop ends (it has 4 beats)"},
      {R"({ "format": 1, "loop": true, "bars": 1, "tracks": [ { "notes": [ { "at": 4, "length": 1, "pitch": "C4" } ] } ] })",
       "bad.json: tracks[0].notes[0].at: a note starts after the loop ends"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.recipe);
      // Reached only when Parse returns normally; without it a wrongly accepted recipe would pass
      // unnoticed.
      ADD_FAILURE() << "accepted: " << c.recipe;
    } catch (const RecipeError& error) {
      // Only the beginning is compared, so a message may go on with more detail. One shorter than
      // expected still fails.
      EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message) << error.what();
    }
  }
}

TEST(RecipeTest, LoadingNamesTheFileOfBrokenJson) {
  qe::testing::TempFolder folder;
  qe::testing::WriteFile(folder / "broken.json", R"({ "format": 1, )");
  try {
    LoadRecipe(folder / "broken.json");
    ADD_FAILURE() << "accepted";
  } catch (const RecipeError& error) {
    // A find result of 0 means the message begins with the full path, not just that it contains
    // it.
    EXPECT_EQ(std::string(error.what()).find((folder / "broken.json").string() + ": not valid JSON"), 0u)
        << error.what();
  }
  EXPECT_THROW(LoadRecipe(folder / "missing.json"), RecipeError);
}

}  // namespace
}  // namespace soundsynth
