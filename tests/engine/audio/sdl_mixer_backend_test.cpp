/*
 * Runs the SDL_mixer back end against SDL's dummy driver, from single voices up to an AudioSource
 * inside an Engine. Mixing goes on in another thread, so tests start a voice and then poll its
 * state or position with WaitFor instead of expecting an exact moment. Only one such back end can
 * be open at a time, so each test must let go of its own before the next one opens another. The
 * opener's fallback to silence is tested here as well.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/open_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"
#include "test_clips.h"

namespace qe {
namespace {

using namespace std::chrono_literals;
using testing::ToneClip;

// SDL's dummy driver mixes in real time without a sound card, so voices end as they would on one.
std::unique_ptr<SdlMixerBackend> OpenDummy(int initialChannels = 16, int maxChannels = 256) {
  SdlMixerOptions options;
  options.driver = "dummy";
  // Small buffers make positions advance in fine steps: 512 frames last about 12 ms at 44.1 kHz.
  options.bufferFrames = 512;
  options.initialChannels = initialChannels;
  options.maxChannels = maxChannels;
  auto backend = SdlMixerBackend::Open(options);
  EXPECT_TRUE(backend) << backend.Message();
  // ASSERT macros can't be used in a function that returns a value, so failure is passed on as
  // null and callers assert on that.
  if (!backend) return nullptr;
  return std::move(*backend);
}

// Waits (up to a generous limit, for slow sanitizer builds) until `done` holds.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the deadline, so one that already holds succeeds at once
  // whatever the limit.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

TEST(SdlMixerBackendTest, PlaysAClipUntilItEnds) {
  auto mixer = OpenDummy();
  ASSERT_NE(mixer, nullptr);
  const VoiceId voice = mixer->Play(ToneClip("tone", 0.2), {});
  ASSERT_NE(voice, kNoVoice);
  EXPECT_EQ(mixer->State(voice), VoiceState::Playing);
  EXPECT_TRUE(WaitFor([&] { return mixer->Position(voice) > 0; })) << "the mixer thread counts what it mixed";
  EXPECT_TRUE(WaitFor([&] { return mixer->State(voice) == VoiceState::Stopped; }));
  // A voice that has ended reads as position 0, not as the clip's length.
  EXPECT_EQ(mixer->Position(voice), 0);
}

TEST(SdlMixerBackendTest, StopPauseAndResume) {
  auto mixer = OpenDummy();
  ASSERT_NE(mixer, nullptr);
  const auto clip = ToneClip("long", 5);
  const VoiceId stopped = mixer->Play(clip, {});
  mixer->Stop(stopped);
  // Stop must show in the state at once, so there is no waiting here.
  EXPECT_EQ(mixer->State(stopped), VoiceState::Stopped);

  VoiceSettings settings;
  // Looping keeps the voice from ending by itself during the waits below.
  settings.loop = true;
  const VoiceId voice = mixer->Play(clip, settings);
  ASSERT_TRUE(WaitFor([&] { return mixer->Position(voice) > 0.02; }));
  settings.paused = true;
  settings.volume = 0.5f;
  mixer->Change(voice, settings);
  EXPECT_EQ(mixer->State(voice), VoiceState::Paused);
  std::this_thread::sleep_for(30ms);  // a buffer being mixed at the pause may still count
  const double frozen = mixer->Position(voice);
  std::this_thread::sleep_for(100ms);
  // Exact equality is intended: while paused nothing more may be counted, so the same value must
  // come back.
  EXPECT_EQ(mixer->Position(voice), frozen);

  settings.paused = false;
  mixer->Change(voice, settings);
  EXPECT_EQ(mixer->State(voice), VoiceState::Playing);
  EXPECT_TRUE(WaitFor([&] { return mixer->Position(voice) > frozen; }));
}

TEST(SdlMixerBackendTest, HigherPitchEndsSooner) {
  auto mixer = OpenDummy();
  ASSERT_NE(mixer, nullptr);
  const auto clip = ToneClip("tone", 0.4);
  VoiceSettings fast;
  fast.pitch = 2;
  const VoiceId normal = mixer->Play(clip, {});
  const VoiceId doubled = mixer->Play(clip, fast);
  // At pitch 2 the 0.4 s clip ends after about 0.2 s, which leaves roughly another 0.2 s in which
  // the normal voice must still be heard.
  ASSERT_TRUE(WaitFor([&] { return mixer->State(doubled) == VoiceState::Stopped; }));
  EXPECT_EQ(mixer->State(normal), VoiceState::Playing);
  EXPECT_TRUE(WaitFor([&] { return mixer->State(normal) == VoiceState::Stopped; }));
}

TEST(SdlMixerBackendTest, AddsChannelsThenTheLeastImportantSoundGivesWay) {
  // Starts with 2 channels and may grow to 4, so the four voices below force it to add some.
  auto mixer = OpenDummy(2, 4);
  ASSERT_NE(mixer, nullptr);
  const auto clip = ToneClip("loop", 1);
  // A lower number means a more important sound. The clips loop, so a channel is freed only by a
  // sound giving way.
  const auto play = [&](int priority) {
    VoiceSettings settings;
    settings.loop = true;
    settings.priority = priority;
    return mixer->Play(clip, settings);
  };
  // Declarators are initialised from left to right, so `oldest` really is the first one started.
  const VoiceId oldest = play(100), important = play(0), second = play(100), third = play(100);
  EXPECT_EQ(mixer->ChannelCount(), 4);
  for (VoiceId voice : {oldest, important, second, third}) EXPECT_EQ(mixer->State(voice), VoiceState::Playing);

  EXPECT_EQ(play(200), kNoVoice) << "less important than everything playing: it doesn't play";
  // Equal priority is enough to get in: at 100 the newcomer ties with the least important voices
  // and replaces the oldest of them.
  const VoiceId newcomer = play(100);
  ASSERT_NE(newcomer, kNoVoice);
  EXPECT_EQ(mixer->State(oldest), VoiceState::Stopped) << "the oldest of the least important gives way";
  EXPECT_EQ(mixer->ChannelCount(), 4);
  // The channels now hold 0, 100, 100, 100. Three sounds at 50 replace the three at 100, after
  // which 60 is less important than everything playing and is refused, while 1 displaces a 50.
  for (int i = 0; i < 3; ++i) EXPECT_NE(play(50), kNoVoice);
  EXPECT_EQ(play(60), kNoVoice);
  EXPECT_NE(play(1), kNoVoice);
  EXPECT_EQ(mixer->State(important), VoiceState::Playing) << "the most important sound never gave way";
}

TEST(SdlMixerBackendTest, PlaysClipFilesAndSkipsUndecodableOnes) {
  testing::TempFolder folder;
  const Status written = WriteWavFile(folder / "beep.wav", testing::Tone(0.1, 660, 22050));
  ASSERT_TRUE(written) << written.Message();
  // The file is as long as a real WAV but holds only the letter x, so there is no header to
  // decode.
  testing::WriteFile(folder / "noise.wav", std::string(EncodeWav(testing::Tone(0.1)).size(), 'x'));
  ClipLibrary library;
  library.AddFolder(folder.Path());
  // A clip whose file went bad after it was found.
  AudioClipRef broken = std::make_shared<const AudioClip>("broken", folder / "noise.wav", 0.1, 1, 44100);

  auto mixer = OpenDummy();
  ASSERT_NE(mixer, nullptr);
  const VoiceId voice = mixer->Play(library.Get("beep"), {});
  EXPECT_NE(voice, kNoVoice);
  EXPECT_TRUE(WaitFor([&] { return mixer->State(voice) == VoiceState::Stopped; }));

  // Capturing starts after the good clip has played, so the single line counted below comes from
  // the broken one.
  LogCapture log;
  EXPECT_EQ(mixer->Play(broken, {}), kNoVoice);
  EXPECT_EQ(mixer->Play(broken, {}), kNoVoice);
  EXPECT_EQ(log.Lines().size(), 1u) << "a clip that can't be loaded is reported once";
  EXPECT_TRUE(log.Contains("Audio clip 'broken' couldn't be loaded"));
}

TEST(SdlMixerBackendTest, OnlyOneIsOpenAtATime) {
  auto mixer = OpenDummy();
  ASSERT_NE(mixer, nullptr);
  const auto second = SdlMixerBackend::Open({});
  EXPECT_FALSE(second);
  EXPECT_EQ(second.Message(), "the SDL2_mixer back end is open already");
  // The first back end must be destroyed before the next Open, or that would be refused in the
  // same way.
  mixer.reset();
  EXPECT_NE(OpenDummy(), nullptr) << "and it opens again once closed";
}

TEST(OpenAudioBackendTest, FallsBackToSilenceWithOneLogLine) {
  LogCapture log;
  SdlMixerOptions options;
  options.driver = "no-such-driver";
  auto backend = OpenAudioBackend(false, options);
  EXPECT_EQ(backend->Name(), "silent");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Audio: no sound device"));

  EXPECT_EQ(OpenAudioBackend(true)->Name(), "silent");
  options.driver = "dummy";
  // The back end is a temporary that is gone at the end of the statement, which leaves the mixer
  // free for the next test.
  EXPECT_EQ(OpenAudioBackend(false, options)->Name(), "sdl2-mixer");
}

TEST(SdlMixerBackendTest, SourcesPlayThroughItAndStopWhenDestroyed) {
  Engine engine;
  auto& audio = engine.System<AudioSystem>();
  audio.UseBackend(OpenDummy());
  // Makes sure that the steps below run through the mixer and not through some other back end.
  ASSERT_EQ(audio.Backend().Name(), "sdl2-mixer");
  auto* source = engine.CreateObject("speaker")->AddComponent<AudioSource>();
  source->clip = ToneClip("long", 5);
  source->loop = true;
  source->Play();
  // A change of volume after Play must not end the voice when the next frame runs.
  source->volume = 0.25f;
  engine.RunFrame();
  EXPECT_TRUE(source->IsPlaying());
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  engine.Destroy(&source->GetGameObject());
  // The object leaves the scene once this frame has run, so `source` must not be used from here
  // on.
  engine.RunFrame();
  EXPECT_TRUE(engine.ActiveScene().RootObjects().empty());
}

}  // namespace
}  // namespace qe
