// The clips the build rendered from assets/sounds: all there, and all meeting the clip rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clip_checks.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/wav.h"
#include "recipe.h"

namespace soundsynth {
namespace {

const std::filesystem::path kRecipes = std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "sounds";
const std::filesystem::path kClips = QUILLORY_SOUNDS_DIR;

// A clip that can't be read is recorded as a failure and replaced by an empty one, so the caller's
// loop still goes on to the remaining clips.
qe::PcmData ReadClip(const std::string& name) {
  auto clip = qe::ReadWavFile(kClips / (name + ".wav"));
  EXPECT_TRUE(clip) << clip.Message();
  return clip.ValueOr({});
}

// The clip names are the keys under "lines"; the spoken texts are not needed. A missing file makes
// parse throw instead of giving an empty list.
std::vector<std::string> VoiceLines() {
  std::ifstream file(kRecipes / "voices.json");
  const nlohmann::json voices = nlohmann::json::parse(file);
  std::vector<std::string> names;
  for (const auto& [name, text] : voices.at("lines").items()) names.push_back(name);
  return names;
}

TEST(RenderedSoundsTest, EveryRecipeBecameAClipThatMeetsTheRules) {
  int recipes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kRecipes)) {
    // voices.json shares the folder but lists spoken lines, so LoadRecipe must not be given it.
    if (entry.path().extension() != ".json" || entry.path().stem() == "voices") continue;
    ++recipes;
    const Recipe recipe = LoadRecipe(entry.path());
    SCOPED_TRACE(recipe.name);
    const qe::PcmData clip = ReadClip(recipe.name);
    for (const std::string& problem : CheckClip(clip, recipe.loop)) ADD_FAILURE() << problem;
    if (recipe.loop) {
      EXPECT_NEAR(clip.GetSeconds(), recipe.loopSeconds(), 1e-4);
    }
  }
  // Guards against an empty folder, for which the loop would check nothing and pass.
  EXPECT_GT(recipes, 0);
}

TEST(RenderedSoundsTest, EverySpokenLineBecameAClipThatMeetsTheRules) {
  for (const std::string& name : VoiceLines()) {
    SCOPED_TRACE(name);
    const qe::PcmData clip = ReadClip(name);
    EXPECT_GT(clip.GetSeconds(), 0.2);
    EXPECT_LT(clip.GetSeconds(), 3);
    for (const std::string& problem : CheckClip(clip, false)) ADD_FAILURE() << problem;
  }
}

TEST(RenderedSoundsTest, TheGameFindsItsSounds) {
  qe::ClipLibrary library;
  library.AddFolder(kClips);
  // This list is written out on purpose: the tests above take their names from the source folder,
  // so they would still pass if a recipe were deleted or renamed, while this one fails.
  for (const char* name :
       {"click", "pop", "get", "right", "wrong", "item-appear", "fanfare", "game-bg-space", "voice-arctic",
        "voice-asia", "voice-city", "voice-desert", "voice-jungle", "voice-sea", "voice-space", "voice-wild-west"})
    EXPECT_TRUE(library.Has(name)) << name;
}

// The first notes of a recipe's first track, its melody's opening, as pitches.
std::vector<double> Opening(const Recipe& recipe) {
  std::vector<double> pitches;
  // Notes without a pitch are skipped and don't count towards the eight. A chord counts through
  // its first frequency only.
  for (const Note& note : recipe.tracks.at(0).notes) {
    if (pitches.size() == 8) break;
    if (!note.frequencies.empty()) pitches.push_back(note.frequencies[0]);
  }
  return pitches;
}

TEST(RenderedSoundsTest, EveryBiomeHasALoopingMelodyOfItsOwn) {
  qe::ClipLibrary library;
  library.AddFolder(kClips);
  std::map<std::vector<double>, std::string> openings;
  for (const char* pack : {"arctic", "asia", "city", "desert", "jungle", "sea", "space", "wild-west"}) {
    const std::string name = std::string("game-bg-") + pack;
    const qe::AudioClipRef music = library.Get(name);
    ASSERT_NE(music, nullptr) << name;
    // The length is in seconds, so each loop must last from 8 to 20 s.
    EXPECT_GE(music->Length(), 8) << name;
    EXPECT_LE(music->Length(), 20) << name;
    const Recipe recipe = LoadRecipe(kRecipes / (name + ".json"));
    EXPECT_TRUE(recipe.loop) << name;
    // The map is keyed by the opening pitches, and emplace leaves an existing entry alone. On a
    // duplicate, `other` therefore points to the earlier pack, which the message names.
    const auto [other, added] = openings.emplace(Opening(recipe), name);
    EXPECT_TRUE(added) << name << " opens with the same tune as " << other->second;
  }
}

}  // namespace
}  // namespace soundsynth
