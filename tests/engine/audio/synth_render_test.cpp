/*
 * Follows sound from a recipe to finished samples and judges it by measurable properties, such as
 * length, peak, ends and seam, with no stored reference clips. RenderMix gives the floating-point
 * mix, and RenderClip gives the 16-bit clip that Measure and CheckClip examine. Further tests take
 * the envelope, the shifting of a loop's start and the finishing of speech on their own, and feed
 * CheckClip faulty waves to show that it reports them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "clip_checks.h"
#include "mastering.h"
#include "note_renderer.h"
#include "recipe.h"
#include "render.h"

namespace soundsynth {
namespace {

Recipe Parse(const std::string& text) { return ParseRecipe(nlohmann::json::parse(text), "test.json", "test"); }

// A loop of one bar at 120 bpm (2 s) whose held note rings past the seam.
const char* kLoop = R"({
  "format": 1, "tempo": 120, "loop": true, "bars": 1,
  "tracks": [
    { "wave": "triangle", "envelope": { "release": 0.5 }, "sequence": "C4:1 E4:1 G4:1.5" },
    { "wave": "sine", "gain": 0.5, "envelope": { "attack": 0.3, "release": 1.2 },
      "notes": [ { "at": 2, "length": 2, "pitch": ["C3", "G3"] } ] }
  ]})";

TEST(EnvelopeTest, StartsAndEndsAtSilenceWithoutAJump) {
  // With these values the level peaks at 0.01 s and has settled at 0.5 by 0.21 s. The last
  // argument is when the note is let go, here 0.3 s, so the 0.1 s release reaches silence at 0.4
  // s.
  const Envelope envelope{0.01, 0.2, 0.5, 0.1};
  EXPECT_EQ(EnvelopeLevel(envelope, 0, 0.3), 0);
  EXPECT_NEAR(EnvelopeLevel(envelope, 0.01, 0.3), 1, 1e-9);
  EXPECT_NEAR(EnvelopeLevel(envelope, 0.29, 0.3), 0.5, 0.01);
  // The level a nanosecond before the release must match the level at its start, since a step
  // there would be heard as a click.
  EXPECT_NEAR(EnvelopeLevel(envelope, 0.3 - 1e-9, 0.3), EnvelopeLevel(envelope, 0.3, 0.3), 1e-6);
  EXPECT_EQ(EnvelopeLevel(envelope, 0.4, 0.3), 0);
  // Let go during the attack: the release starts from where the level got to.
  EXPECT_NEAR(EnvelopeLevel(envelope, 0.005, 0.005), 0.5, 1e-9);
}

TEST(RenderTest, ClipsAreNormalisedAndFadedAtBothEnds) {
  const Recipe recipe = Parse(R"({
    "format": 1, "peakDb": -9,
    "tracks": [ { "wave": "soft-square", "envelope": { "attack": 0.002 },
                  "notes": [ { "at": 0, "length": 0.2, "pitch": "A5" } ] } ]})");
  const qe::PcmData clip = RenderClip(recipe);
  EXPECT_EQ(clip.channels, 1);
  // The clip lasts until the last note has died away: 0.2 s held plus the release.
  EXPECT_NEAR(clip.GetSeconds(), 0.2 + recipe.tracks[0].envelope.release, 0.001);
  const ClipMeasures m = Measure(clip);
  EXPECT_NEAR(m.peakDb, -9, 0.01);
  EXPECT_EQ(clip.samples.front(), 0);
  EXPECT_EQ(clip.samples.back(), 0);
  EXPECT_TRUE(CheckClip(clip, false).empty());
  EXPECT_EQ(RenderClip(recipe).samples, clip.samples) << "the same recipe renders the same clip";
}

TEST(RenderTest, CutShortByItsLengthAClipStillEndsInSilence) {
  const Recipe recipe = Parse(R"({
    "format": 1, "length": 0.1,
    "tracks": [ { "wave": "noise", "lowpass": 3000, "notes": [ { "at": 0, "length": 1 } ] } ]})");
  const qe::PcmData clip = RenderClip(recipe);
  // 0.1 s at 44100 Hz is 4410 frames. The note is held for 1 s, so the cut falls while it is at
  // full sound and its own release can't silence the end.
  EXPECT_EQ(clip.Frames(), 4410u);
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(CheckClip(clip, false).empty()) << CheckClip(clip, false).front();
}

TEST(RenderTest, LoopIsWholeBarsAndJoinsEndToStart) {
  // The chord starts at beat 2 and is held for 2 beats, right up to the end of the bar, so its
  // whole 1.2 s release falls past the seam.
  const Recipe recipe = Parse(kLoop);
  const qe::PcmData clip = RenderClip(recipe);
  // Four beats of 0.5 s make 2 s, or 88200 frames. The ringing tail must not lengthen the loop.
  EXPECT_EQ(clip.Frames(), 88200u);
  const ClipMeasures m = Measure(clip);
  // The step from the last sample to the first may be no larger than the wave's own steps close
  // by, apart from rounding to 16 bits.
  EXPECT_LE(m.seamStep, m.stepsNearSeam + kRoundingSlack);
  EXPECT_LE(m.firstSample, m.stepsNearSeam + kRoundingSlack);
  EXPECT_TRUE(CheckClip(clip, true).empty());

  // The chord held over the seam rings on at the start of the mix, instead of being cut off.
  const Signal mix = RenderMix(recipe);
  float start = 0;
  for (std::size_t i = 0; i < 4410; ++i) start = std::max(start, std::abs(mix.samples[i]));
  EXPECT_GT(start, 0.05f);
}

TEST(ClipChecksTest, CatchLoudClipsClicksAndBrokenSeams) {
  // 100 periods in a second loop cleanly, steep as the wave is at the seam; 100.25 periods end at
  // the top of the wave and jump back to zero.
  const auto sine = [](double periods, double level) {
    qe::PcmData pcm;
    const int frames = 44100;
    for (int i = 0; i < frames; ++i)
      pcm.samples.push_back(static_cast<std::int16_t>(
          std::lround(level * 32767 * std::sin(2 * std::numbers::pi * periods * i / frames))));
    return pcm;
  };
  EXPECT_TRUE(CheckClip(sine(100, 0.5), true).empty());
  const auto broken = CheckClip(sine(100.25, 0.5), true);
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].find("the loop seam jumps"), std::string::npos) << broken[0];

  // The seam is clean here, so only the level is reported: 20 * log10(0.9) = -0.915 dB.
  const auto loud = CheckClip(sine(100, 0.9), true);
  ASSERT_EQ(loud.size(), 1u);
  EXPECT_NE(loud[0].find("the peak is -0.915 dBFS"), std::string::npos) << loud[0];

  // At a level of 0.3 the peak rule stays quiet, and without looping the seam isn't judged. The
  // wave starts at zero, which leaves the last sample, near 0.3 of full scale, as the only fault.
  qe::PcmData clicks = sine(100.25, 0.3);  // ends at the top of the wave
  const auto ends = CheckClip(clicks, false);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NE(ends[0].find("the last sample is not near silence"), std::string::npos) << ends[0];
}

TEST(RenderTest, AlignedLoopStartsQuietlyAndStaysTheSameLoop) {
  Signal mix = RenderMix(Parse(kLoop));
  const Signal before = mix;
  AlignLoopStart(mix, 25);
  ASSERT_EQ(mix.samples.size(), before.samples.size());
  // Only a rotation: the sample that now comes first followed the same ones before.
  const auto shift = static_cast<std::size_t>(std::find(before.samples.begin(), before.samples.end(), mix.samples[0]) -
                                              before.samples.begin());
  // The start may move back by at most 25 ms, which is 1102.5 samples at 44100 Hz, rounded up. A
  // start that hadn't moved would give a shift of 0 and fail here.
  EXPECT_LE(before.samples.size() - shift, 1103u) << "at most 25 ms before the seam";
  // The index wraps because the new start lies shortly before the old end.
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(mix.samples[i], before.samples[(shift + i) % before.samples.size()]);
  EXPECT_LE(std::abs(mix.samples[0]), std::abs(before.samples[0]));
}

TEST(RenderTest, StereoTracksArePanned) {
  const qe::PcmData clip = RenderClip(Parse(R"({
    "format": 1, "channels": 2,
    "tracks": [ { "pan": -1, "notes": [ { "at": 0, "length": 0.1, "pitch": "C5" } ] },
                { "pan": 0.5, "gain": 0.5, "notes": [ { "at": 0.2, "length": 0.1, "pitch": "C5" } ] } ]})"));
  ASSERT_EQ(clip.channels, 2);
  const auto peak = [&](std::size_t from, std::size_t to, int channel) {
    int value = 0;
    for (std::size_t f = from; f < to; ++f)
      value = std::max(value, std::abs(static_cast<int>(clip.samples[2 * f + channel])));
    return value;
  };
  EXPECT_GT(peak(0, 4410, 0), 10000);
  // In the first 0.1 s only the note panned fully left sounds, so the right channel must be all
  // but silent.
  EXPECT_LT(peak(0, 4410, 1), 10);
  // These frames run from 0.2 to 0.3 s, where the second note is held; its pan of 0.5 makes the
  // right side louder.
  EXPECT_GT(peak(8820, 13230, 1), peak(8820, 13230, 0));
}

TEST(RenderTest, SilentRecipeIsRefused) {
  // With a gain of 0 the peak is zero and no factor could raise it to the wanted level, so an
  // error is expected in place of a silent clip.
  EXPECT_THROW(RenderClip(Parse(R"({ "format": 1, "tracks": [ { "gain": 0, "sequence": "C4:1" } ] })")), RecipeError);
}

TEST(VoiceTest, SpeechIsTrimmedNormalisedAndFaded) {
  // Half a second of silence, a loud "word", and a second of silence, as espeak-ng pads its output.
  qe::PcmData speech;
  speech.sampleRate = 22050;
  speech.samples.assign(11025, 0);
  // The word is 4410 samples at 22050 Hz, or 0.2 s. Its peak of 30000 is about -0.8 dBFS, so
  // finishing has to turn it down to reach -6.
  for (int i = 0; i < 4410; ++i)
    speech.samples.push_back(static_cast<std::int16_t>(30000 * std::sin(2 * std::numbers::pi * 200 * i / 22050.0)));
  speech.samples.resize(speech.samples.size() + 22050, 0);

  const qe::PcmData voice = FinishVoice(speech);
  EXPECT_NEAR(voice.GetSeconds(), 0.2 + 2 * 0.03, 0.002) << "the word and 30 ms either side";
  EXPECT_NEAR(Measure(voice).peakDb, -6, 0.01);
  EXPECT_TRUE(CheckClip(voice, false).empty());
}

}  // namespace
}  // namespace soundsynth
