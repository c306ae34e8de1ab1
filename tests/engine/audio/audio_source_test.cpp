/*
 * Checks how an audio source starts, times, pauses and ends its sounds by running engine frames on
 * a virtual clock and then looking at what reached a silent back end. The source answers for its
 * own state, while the back end's voices and request log show what would be heard. Because a frame
 * is exactly 1/60 s, the tests count frames: the shared half-second clip lasts 30 of them at
 * normal pitch. Many tests therefore check one frame before the expected end and again on it.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "test_clips.h"

namespace qe {
namespace {

using testing::ToneClip;

// An engine on the virtual clock (1/60 s a frame), its audio on the silent back end, and one source.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Automatic play is turned off so that running frames never starts the source; each test decides
  // when it plays.
  AudioSourceTest() {
    engine.System<ClipLibrary>().Add(ToneClip("half", 0.5));
    source = engine.CreateObject("speaker")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = engine.System<ClipLibrary>().Get("half");
  }

  // Needs at least one voice: a failed EXPECT only records the failure, and front() still runs.
  const SilentVoice& OnlyVoice() const {
    EXPECT_EQ(Silent().Voices().size(), 1u);
    return Silent().Voices().front();
  }
  // Looks the back end up on each call, so it follows a replacement made with UseBackend. The cast
  // throws std::bad_cast if the back end is of another type.
  const SilentAudioBackend& Silent() const { return dynamic_cast<const SilentAudioBackend&>(audio.Backend()); }
  const AudioRequest& LastRequest() const { return Silent().Requests().back(); }

  Engine engine;
  // Declared after the engine because its initializer asks the engine for the system.
  AudioSystem& audio = engine.System<AudioSystem>();
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HalfSecondClipStopsAtHalfASecondOfTheClock) {
  source->Play();
  engine.RunFrames(29);
  EXPECT_TRUE(source->IsPlaying());
  // 29 frames are 0.4833 s, just short of the end; the thirtieth reaches 0.5 s. Once the clip is
  // over, its time reads 0, not its length.
  EXPECT_NEAR(source->Time(), 29 / 60.0, 1e-9);
  engine.RunFrame();
  EXPECT_DOUBLE_EQ(engine.Time().time, 0.5);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Silent().Voices().empty());
  EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, PitchScalesHowLongTheClipPlays) {
  struct Case {
    float pitch;
    int frames;  // the frame in which the 0.5 s clip is over
  };
  // The frame count is 30 divided by the pitch: 15 at double speed, 60 at half speed. The clip has
  // ended after each case, so the next Play starts from nothing.
  for (const Case& c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}}) {
    SCOPED_TRACE(c.pitch);
    source->pitch = c.pitch;
    source->Play();
    engine.RunFrames(c.frames - 1);
    EXPECT_TRUE(source->IsPlaying());
    engine.RunFrame();
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(AudioSourceTest, StartedInsideAFrameItPlaysItsFullLengthFromThatFrame) {
  engine.RunFrames(10);
  GameObject* object = engine.CreateObject("late");
  // Starts the sound from within Update, where the clock has already moved to the current frame.
  // The frame that starts the sound must not count towards its length, or it would end at frame
  // 40.
  struct Starter : Component {
    AudioClipRef clip;
    AudioSource* started = nullptr;
    void Update() override {
      if (started) return;
      started = GetGameObject().AddComponent<AudioSource>();
      started->playOnAwake = false;
      started->clip = clip;
      started->Play();
    }
  };
  auto* starter = object->AddComponent<Starter>();
  starter->clip = source->clip;
  engine.RunFrame();  // frame 11 starts it
  engine.RunFrames(29);
  EXPECT_TRUE(starter->started->IsPlaying());
  engine.RunFrame();  // frame 41: half a second after frame 11
  EXPECT_FALSE(starter->started->IsPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
  source->loop = true;
  source->Play();
  engine.RunFor(1.2);
  EXPECT_TRUE(source->IsPlaying());
  // 1.2 s is two full passes of 0.5 s and 0.2 s of the third.
  EXPECT_NEAR(source->Time(), 0.2, 1e-6);
  source->loop = false;  // the current pass is the last one
  engine.RunFrame();
  // With 0.3 s, or 18 frames, of the pass left, one frame ran above and 16 run here, so the next
  // frame is the last.
  engine.RunFor(0.3 - 2 / 60.0);
  EXPECT_TRUE(source->IsPlaying());
  engine.RunFrame();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseFreezesTheClipAndUnPauseGoesOn) {
  source->Play();
  engine.RunFrames(12);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // A paused sound keeps its voice at the back end, marked as paused; PlayingClips leaves it out.
  EXPECT_TRUE(OnlyVoice().settings.paused);
  engine.RunFrames(100);
  // 12 frames were played before the pause, 0.2 s, and the 100 frames since add nothing.
  EXPECT_NEAR(source->Time(), 0.2, 1e-9);
  EXPECT_TRUE(Silent().PlayingClips().empty());

  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Silent().PlayingClips(), std::vector<std::string>{"half"});
  engine.RunFrames(17);
  EXPECT_TRUE(source->IsPlaying());
  engine.RunFrame();  // 12 + 18 frames played: half a second
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAPausedOrPlayingClip) {
  source->Play();
  engine.RunFrames(20);
  source->Pause();
  // Unlike UnPause, Play goes back to the start. The voice count stays at one because the
  // restarted sound replaces the paused one.
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  EXPECT_EQ(Silent().Voices().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesWhilePlayingReachTheBackEnd) {
  source->volume = 0.8f;
  source->loop = true;
  source->Play();
  EXPECT_FLOAT_EQ(OnlyVoice().settings.volume, 0.8f);

  struct Case {
    const char* change;
    std::function<void()> apply;
    float heard;
  };
  // The cases build on one another, so their order matters. The volume of 0.6 set under the global
  // mute is unheard at first and must show once the mute is lifted; 7 is clamped to 1.
  const Case cases[] = {
      {"volume", [&] { source->volume = 0.3f; }, 0.3f},
      {"source mute", [&] { source->mute = true; }, 0},
      {"source unmute", [&] { source->mute = false; }, 0.3f},
      {"global mute", [&] { audio.SetMuted(true); }, 0},
      {"volume while muted", [&] { source->volume = 0.6f; }, 0},
      {"global unmute", [&] { audio.SetMuted(false); }, 0.6f},
      {"volume above 1", [&] { source->volume = 7; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    // Changed fields are picked up when a frame runs, so the request log is read only after one.
    engine.RunFrame();
    EXPECT_EQ(LastRequest().action, AudioRequest::Action::Change);
    EXPECT_FLOAT_EQ(LastRequest().settings.volume, c.heard);
    EXPECT_FLOAT_EQ(OnlyVoice().settings.volume, c.heard);
  }
  EXPECT_TRUE(source->IsPlaying());  // muted sounds play on, unheard

  const std::size_t before = Silent().Requests().size();
  engine.RunFrames(3);
  EXPECT_EQ(Silent().Requests().size(), before) << "nothing changed, nothing is sent";
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsSound) {
  source->loop = true;
  source->Play();
  source->PlayOneShot(source->clip);
  engine.RunFrames(3);
  struct Destroyer : Component {
    // A weak reference, so that Update finds nothing to destroy in the frames after the source is
    // gone.
    Weak<Component> target;
    void Update() override {
      if (Component* alive = target.Get()) GetEngine().Destroy(alive);
    }
  };
  engine.CreateObject("destroyer")->AddComponent<Destroyer>()->target = source;
  engine.RunFrame();
  // Both the looping clip and the one-shot must be gone in the very frame that destroys their
  // source.
  EXPECT_TRUE(Silent().Voices().empty());
  EXPECT_EQ(LastRequest().action, AudioRequest::Action::Stop);
  engine.RunFrames(2);  // the audio system lets go of the destroyed source
}

TEST_F(AudioSourceTest, DeactivatedOrDisabledSourceStopsAndCantPlay) {
  for (bool viaObject : {true, false}) {
    SCOPED_TRACE(viaObject ? "object deactivated" : "component disabled");
    source->Play();
    viaObject ? source->GetGameObject().SetActive(false) : source->SetEnabled(false);
    // No frame runs in between: the sound has to stop within the call itself.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Silent().Voices().empty());

    LogCapture log;
    source->Play();
    EXPECT_TRUE(Silent().Voices().empty());
    EXPECT_TRUE(log.Contains("AudioSource on 'speaker' can't play"));
    // Undoes both ways of switching off, so the second pass starts with a usable source.
    source->GetGameObject().SetActive(true);
    source->SetEnabled(true);
  }
}

TEST_F(AudioSourceTest, UnknownClipPlaysNothing) {
  LogCapture log;
  source->clip = engine.System<ClipLibrary>().Get("no-such-clip");
  EXPECT_EQ(source->clip, nullptr);
  source->Play();
  source->PlayOneShot(engine.System<ClipLibrary>().Get("no-such-clip"));
  engine.RunFrames(2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Silent().Requests().empty());
  // Two lookups of the missing name give one line, and playing a null clip adds none of its own.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Audio clip 'no-such-clip' not found"});
}

TEST_F(AudioSourceTest, OneShotsPlayAlongsideTheMainClip) {
  engine.System<ClipLibrary>().Add(ToneClip("quarter", 0.25));
  source->volume = 0.8f;
  source->loop = true;
  source->Play();
  source->PlayOneShot(engine.System<ClipLibrary>().Get("quarter"), 0.5f);
  source->PlayOneShot(engine.System<ClipLibrary>().Get("quarter"));
  ASSERT_EQ(Silent().Voices().size(), 3u);
  // A one-shot's scale multiplies the source's volume: 0.5 of 0.8 is 0.4, and without a scale it
  // is the full 0.8. The main clip is voice 0, with the one-shots after it in starting order.
  EXPECT_FLOAT_EQ(Silent().Voices()[1].settings.volume, 0.4f);
  EXPECT_FLOAT_EQ(Silent().Voices()[2].settings.volume, 0.8f);
  EXPECT_FALSE(Silent().Voices()[1].settings.loop) << "one-shots never loop";

  engine.RunFor(0.25);
  EXPECT_EQ(Silent().PlayingClips(), std::vector<std::string>{"half"});
  source->PlayOneShot(engine.System<ClipLibrary>().Get("quarter"));
  // Stop ends the one-shots along with the main clip.
  source->Stop();
  EXPECT_TRUE(Silent().Voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtStartAndOnEachEnable) {
  GameObject* object = engine.CreateObject("music");
  auto* music = object->AddComponent<AudioSource>();
  music->clip = source->clip;  // set after Awake, as a scene document does
  // The sound waits for the object's first frame, which leaves time to set the clip. The test
  // relies on playOnAwake being on by default.
  EXPECT_FALSE(music->IsPlaying());
  engine.RunFrame();
  EXPECT_TRUE(music->IsPlaying());
  object->SetActive(false);
  engine.RunFrames(10);
  object->SetActive(true);
  // Reactivating starts the clip at once, without a frame, and from its beginning.
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Time(), 0);
}

TEST_F(AudioSourceTest, ApplicationInTheBackgroundPausesEverySound) {
  source->loop = true;
  source->Play();
  // One source is paused by the game and the other plays on, so the return from the background has
  // to tell the two apart.
  source->Pause();
  auto* other = engine.CreateObject("other")->AddComponent<AudioSource>();
  other->playOnAwake = false;
  other->clip = source->clip;
  other->loop = true;
  other->Play();
  engine.RunFrames(6);

  engine.SetApplicationPaused(true);
  EXPECT_TRUE(Silent().PlayingClips().empty());
  engine.RunFrames(30);
  // The 6 frames before the pause make 0.1 s; the 30 in the background don't count.
  EXPECT_NEAR(other->Time(), 0.1, 1e-9);

  engine.SetApplicationPaused(false);
  EXPECT_TRUE(other->IsPlaying());
  EXPECT_FALSE(source->IsPlaying()) << "paused by the game, it stays paused";
}

TEST_F(AudioSourceTest, ReplacingTheBackEndStopsWhatPlayed) {
  source->Play();
  audio.UseBackend(std::make_unique<SilentAudioBackend>());
  EXPECT_FALSE(source->IsPlaying());
  // Silent() now gives the new back end, which must not have inherited the old voice.
  EXPECT_TRUE(Silent().Voices().empty());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace qe
