/*
 * Puts separately rendered notes on one timeline and finishes clips as 16-bit sound. RenderMix
 * renders every note before it mixes any, because without a set length the clip lasts until the
 * latest one ends. RenderClip takes that mix through fades or loop alignment, then levelling and
 * conversion. FinishVoice does much the same for speech, which arrives as 16-bit samples and is
 * trimmed first.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "mastering.h"
#include "note_renderer.h"

namespace soundsynth {
namespace {

constexpr double kLoopAlignWindowMs = 25;
constexpr float kSpeechSilence = 0.004f;  // of full scale
constexpr double kSpeechMarginMs = 30;

std::size_t StartFrame(const Recipe& recipe, const Note& note) {
  return static_cast<std::size_t>(std::lround(note.at * recipe.secondsPerBeat() * recipe.sampleRate));
}

// Left and right gains of a pan position (equal power; the centre sends 0.71 to each side).
std::pair<float, float> PanGains(double pan) {
  // Pan -1 gives angle 0, all left, and 1 gives a quarter turn, all right. The squares of cosine
  // and sine add up to 1, which keeps the power equal.
  const double angle = (pan + 1) * std::numbers::pi / 4;
  return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

}  // namespace

Signal RenderMix(const Recipe& recipe) {
  struct Rendered {
    std::size_t start;
    std::vector<float> samples;
    std::pair<float, float> pan;
  };
  std::vector<Rendered> notes;
  std::size_t end = 0;
  for (std::size_t t = 0; t < recipe.tracks.size(); ++t) {
    const Track& track = recipe.tracks[t];
    for (std::size_t n = 0; n < track.notes.size(); ++n) {
      // Built from the track and note positions alone, so a render repeats exactly while notes get
      // differing noise; the first seed is 1.
      const auto seed = static_cast<std::uint32_t>(t * 7919 + n * 104729 + 1);
      Rendered note{StartFrame(recipe, track.notes[n]),
                    RenderNote(track, track.notes[n], recipe.secondsPerBeat(), recipe.sampleRate, seed),
                    recipe.channels == 2 ? PanGains(track.pan) : std::pair{1.0f, 1.0f}};
      end = std::max(end, note.start + note.samples.size());
      notes.push_back(std::move(note));
    }
  }
  std::size_t frames = end;
  if (recipe.loop)
    frames = static_cast<std::size_t>(std::lround(recipe.loopSeconds() * recipe.sampleRate));
  else if (recipe.length)
    frames = static_cast<std::size_t>(std::lround(*recipe.length * recipe.secondsPerBeat() * recipe.sampleRate));

  Signal mix{recipe.sampleRate, recipe.channels, std::vector<float>(frames * recipe.channels, 0.0f)};
  for (const Rendered& note : notes)
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
      std::size_t frame = note.start + i;
      // At 120 beats per minute and 44100 Hz, two bars of 4 are 176400 frames, so a sample due at
      // 180000 is added at 3600. Outside a loop, every later sample would also fall past the end.
      if (recipe.loop)
        frame %= frames;
      else if (frame >= frames)
        break;
      mix.at(frame, 0) += note.samples[i] * note.pan.first;
      if (recipe.channels == 2) mix.at(frame, 1) += note.samples[i] * note.pan.second;
    }
  return mix;
}

qe::PcmData RenderClip(const Recipe& recipe) {
  Signal signal = RenderMix(recipe);
  if (std::ranges::all_of(signal.samples, [](float value) { return value == 0; }))
    throw RecipeError(recipe.name + ": the recipe renders only silence");
  if (recipe.loop) {
    AlignLoopStart(signal, kLoopAlignWindowMs);
    Normalise(signal, recipe.peakDb);
  } else {
    FadeEnds(signal, recipe.fadeMs);  // before the level: a peak inside a fade counts as faded
    Normalise(signal, recipe.peakDb);
  }
  return ToPcm16(signal);
}

qe::PcmData FinishVoice(const qe::PcmData& speech, double peakDb, double fadeMs) {
  Signal signal = FromPcm16(speech);
  Normalise(signal, 0);  // trim against the words' own level, however loud espeak-ng made them
  // Trimming comes before the fades, which must lie on the ends that remain.
  TrimSilence(signal, kSpeechSilence, kSpeechMarginMs);
  FadeEnds(signal, fadeMs);
  Normalise(signal, peakDb);
  return ToPcm16(signal);
}

}  // namespace soundsynth
