// soundsynth: renders the game's sound recipes and finishes its spoken lines, at build time.
//
//   soundsynth render RECIPE.json OUT.wav   a recipe into a clip
//   soundsynth voice SPEECH.wav OUT.wav     espeak-ng's output into a clip
//   soundsynth check CLIP.wav [--loop]      the clip rules on any 16-bit WAV
//
// Every clip written is checked against the rules in clip_checks.h first; a clip that breaks
// one, or a bad recipe, fails with a message and exit code 1.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "clip_checks.h"
#include "engine/audio/wav.h"
#include "recipe.h"
#include "render.h"

namespace {

int Report(const std::string& problem) {
  std::fprintf(stderr, "soundsynth: %s\n", problem.c_str());
  return 1;
}

// Checks the clip and writes it; the exit code.
int CheckAndWrite(const qe::PcmData& clip, bool loop, const std::string& source, const std::string& out) {
  const auto problems = soundsynth::CheckClip(clip, loop);
  for (const std::string& problem : problems) Report(source + ": " + problem);
  if (!problems.empty()) return 1;
  const qe::Status written = qe::WriteWavFile(out, clip);
  if (!written) return Report(written.Message());
  return 0;
}

int Render(const std::string& recipePath, const std::string& out) {
  try {
    const soundsynth::Recipe recipe = soundsynth::LoadRecipe(recipePath);
    return CheckAndWrite(soundsynth::RenderClip(recipe), recipe.loop, recipePath, out);
  } catch (const soundsynth::RecipeError& error) {
    return Report(error.what());
  }
}

int Voice(const std::string& speechPath, const std::string& out) {
  auto speech = qe::ReadWavFile(speechPath);
  if (!speech) return Report(speech.Message());
  return CheckAndWrite(soundsynth::FinishVoice(*speech), false, speechPath, out);
}

int Check(const std::string& clipPath, bool loop) {
  auto clip = qe::ReadWavFile(clipPath);
  if (!clip) return Report(clip.Message());
  const auto problems = soundsynth::CheckClip(*clip, loop);
  for (const std::string& problem : problems) Report(clipPath + ": " + problem);
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"soundsynth: renders sound recipes and spoken lines into clips"};
  app.require_subcommand(1);
  std::string input, output;
  bool loop = false;
  CLI::App* render = app.add_subcommand("render", "Render a recipe into a 16-bit WAV clip");
  render->add_option("recipe", input, "Recipe (JSON)")->required();
  render->add_option("out", output, "Clip to write")->required();
  CLI::App* voice = app.add_subcommand("voice", "Trim, normalise and fade spoken words");
  voice->add_option("speech", input, "16-bit WAV from espeak-ng")->required();
  voice->add_option("out", output, "Clip to write")->required();
  CLI::App* check = app.add_subcommand("check", "Check a clip against the rules");
  check->add_option("clip", input, "16-bit WAV")->required();
  check->add_flag("--loop", loop, "The clip is a loop");
  CLI11_PARSE(app, argc, argv);

  if (render->parsed()) return Render(input, output);
  if (voice->parsed()) return Voice(input, output);
  return Check(input, loop);
}
