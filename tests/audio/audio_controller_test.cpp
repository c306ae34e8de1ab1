// The audio player over the silent back end: codes, volumes, settings, reclaiming and 3D sounds.
#include "audio/audio_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio/stored_value.h"
#include "audio_fixture.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace StageUtils::SoundManager::Audio::testing {
namespace {

// Checks the audio player from both ends: a test calls the player, then reads the result off the
// AudioSource components on the audio object, the voices of the silent back end, or the entries in
// the preferences. A play returns a code, and the later calls to stop, pause, resume, move or
// query a sound take that code. Volumes and positions are read from the voice, so they show what
// would be heard and not just what was asked for. AudioControllerTest begins each test with a
// running player, while AudioObjectTest leaves the start to the test, so that a scene object or
// stored settings can be in place first.
class AudioControllerTest : public AudioTest {
 protected:
  void SetUp() override { player = &StartAudioPlayer(); }

  // Gives -1 when no voice plays the clip, so a missing voice can't pass for a silent one, whose
  // volume is 0.
  float VolumeHeard(const std::string& clip) const {
    const qe::SilentVoice* voice = VoiceOf(clip);
    return voice ? voice->settings.volume : -1;
  }

  // Not owned: the player goes with its engine, or when a later AudioManager replaces it, so a
  // test must not start a second player and keep using this pointer.
  AudioController* player = nullptr;
};

// Sounds, music and 3D sounds draw on one counter. Stopping code 3 does not free its number, and
// neither does the end of the click, whose 0.5 s are over after 40 frames (0.67 s), so the next
// play gets 4.
TEST_F(AudioControllerTest, CodesStartAtOneAndEveryKindOfPlayTakesTheNext) {
  EXPECT_EQ(player->PlayAudioClip2D(Clip("click"), 1, false), 1);
  EXPECT_EQ(player->PlayMusicClip(Clip("menu-melody"), 1), 2);
  EXPECT_EQ(player->PlayAudioClip3D(Clip("pop"), {1, 2, 0}, 10, 1, false), 3);
  player->StopPlayingClip(3);
  engine.RunFrames(40);  // the click is over and reclaimed by the next play
  EXPECT_EQ(player->PlayAudioClip2D(Clip("click"), 1, false), 4);
}

TEST_F(AudioControllerTest, TheProportionIsClampedAndScalesTheVolumeSetting) {
  struct Case {
    float proportion, soundVolume, heard;
  };
  // The proportion is clamped to 0..1 before it is multiplied by the setting: 1.5 at 0.8 becomes 1
  // * 0.8 = 0.8, where clamping only the product 1.2 would give 1. NaN counts as 0.
  for (const Case& c : {Case{1.5f, 1, 1}, Case{-0.2f, 1, 0}, Case{0.5f, 0.5f, 0.25f}, Case{1.5f, 0.8f, 0.8f},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1, 0}}) {
    player->SetSoundVolume(c.soundVolume);
    const std::int32_t code = player->PlayAudioClip2D(Clip("click"), c.proportion, false);
    EXPECT_FLOAT_EQ(VolumeHeard("click"), c.heard) << c.proportion << " at " << c.soundVolume;
    // VoiceOf returns the first voice with the clip's name, so this click has to be gone before
    // the next case plays its own.
    player->StopPlayingClip(code);
  }
}

TEST_F(AudioControllerTest, ASoundPlaysSilentlyWhileSoundIsOffAndIsHeardWhenItComesBackOn) {
  player->SetSoundVolume(0.8f);
  player->SetSoundEnabled(false);
  const std::int32_t code = player->PlayAudioClip2D(Clip("click"), 0.5f, false);
  // Switching sound off mutes and does not refuse: the play still gets a valid code and its voice
  // runs on at volume 0.
  EXPECT_GT(code, 0);
  EXPECT_TRUE(player->IsAudioClipCodePlaying(code));
  EXPECT_EQ(VolumeHeard("click"), 0);

  engine.RunFrames(10);
  player->SetSoundEnabled(true);
  engine.RunFrame();
  EXPECT_FLOAT_EQ(VolumeHeard("click"), 0.4f);
  // Ten silent frames and one audible one make 11/60 s, so the clip's time went on while it was
  // muted.
  EXPECT_NEAR(VoiceOf("click")->position, 11 / 60.0, 1e-9);  // not restarted

  // With the 11 frames already played this comes to about 0.68 s, past the 0.5 s of the click.
  engine.RunFor(0.5);
  EXPECT_FALSE(player->IsAudioClipCodePlaying(code));
}

// Muting music must keep the same voice running: the id stays the same, and the position counts
// all 20 + 1 + 1 = 22 frames, silent ones included. The volume that comes back is the proportion
// times the setting made meanwhile, 0.5 * 0.6 = 0.3.
TEST_F(AudioControllerTest, MusicRunsSilentlyWhileMusicIsOffAndComesBackWhereItGotTo) {
  const std::int32_t sound = player->PlayAudioClip2D(Clip("click"), 1, false);
  const std::int32_t music = player->PlayMusicClip(Clip("menu-melody"), 0.5f);
  const qe::VoiceId voice = VoiceOf("menu-melody")->id;
  player->SetMusicEnabled(false);
  engine.RunFrames(20);
  EXPECT_EQ(VolumeHeard("menu-melody"), 0);
  EXPECT_EQ(VolumeHeard("click"), 1);  // sounds are not music
  EXPECT_TRUE(player->IsMusicClipCodePlaying(music));

  player->SetMusicVolume(0.6f);  // stored, but music stays silent while it is off
  engine.RunFrame();
  EXPECT_EQ(VolumeHeard("menu-melody"), 0);
  player->SetMusicEnabled(true);
  engine.RunFrame();
  EXPECT_FLOAT_EQ(VolumeHeard("menu-melody"), 0.3f);
  EXPECT_EQ(VoiceOf("menu-melody")->id, voice);
  EXPECT_NEAR(VoiceOf("menu-melody")->position, 22 / 60.0, 1e-9);
  EXPECT_TRUE(player->IsAudioClipCodePlaying(sound));
}

TEST_F(AudioControllerTest, TheVolumeWrittenWhileSoundIsOffIsStoredButLeavesSoundsSilent) {
  player->SetSoundEnabled(false);
  // The melody is played as a sound here, so the sound switch and the sound volume govern it: the
  // call decides the group, not the clip. Looping keeps it running through the test.
  player->PlayAudioClip2D(Clip("menu-melody"), 1, true);
  player->SetSoundVolume(0.25f);
  engine.RunFrame();
  EXPECT_EQ(player->SoundVolume(), 0.25f);
  EXPECT_EQ(prefs.GetString(AudioController::kSoundVolumeKey), EncodeStoredValue(0.25f));
  EXPECT_EQ(VolumeHeard("menu-melody"), 0);
  player->SetSoundEnabled(true);
  engine.RunFrame();
  EXPECT_FLOAT_EQ(VolumeHeard("menu-melody"), 0.25f);
}

TEST_F(AudioControllerTest, AnUnchangedSwitchWritesNothingWhileAnUnchangedVolumeIsWrittenAgain) {
  // A marker in each entry shows whether the setter wrote it.
  prefs.SetString(AudioController::kSoundEnabledKey, "marker");
  prefs.SetString(AudioController::kSoundVolumeKey, "marker");
  // With a fresh store the player starts with sound on and the volume at 1, so this call and the
  // next both pass the value already held.
  player->SetSoundEnabled(true);
  player->SetSoundVolume(1);
  EXPECT_EQ(prefs.GetString(AudioController::kSoundEnabledKey), "marker");
  EXPECT_EQ(prefs.GetString(AudioController::kSoundVolumeKey), EncodeStoredValue(1.0f));
  // A real change does replace the marker, which shows that the switch was left alone above
  // because its value was the same.
  player->SetSoundEnabled(false);
  EXPECT_EQ(prefs.GetString(AudioController::kSoundEnabledKey), EncodeStoredValue(false));
  EXPECT_FALSE(player->IsSoundEnabled());
}

TEST_F(AudioControllerTest, VolumesOutOfRangeAreClamped) {
  player->SetMusicVolume(3);
  EXPECT_EQ(player->MusicVolume(), 1);
  player->SetSoundVolume(-1);
  EXPECT_EQ(player->SoundVolume(), 0);
  player->SetSoundVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(player->SoundVolume(), 0);
}

TEST_F(AudioControllerTest, AFinishedSoundAnswersFalseAndItsSourceGoesAtTheNextPlay) {
  const std::int32_t code = player->PlayAudioClip2D(Clip("pop"), 1, false);
  // The weak handle turns false once the source is destroyed, so the test can ask about it without
  // touching a dead pointer.
  const qe::Weak<qe::AudioSource> source = SourcesOnAudioObject().front();
  engine.RunFor(0.5);
  EXPECT_FALSE(player->IsAudioClipCodePlaying(code));
  EXPECT_FALSE(player->IsMusicClipCodePlaying(code));
  EXPECT_TRUE(source);  // not reclaimed yet
  player->StopPlayingClip(code);
  player->StopPlayingClip(code);  // harmless twice

  player->PlayAudioClip2D(Clip("click"), 1, false);
  engine.RunFrame();
  EXPECT_FALSE(source);
  EXPECT_EQ(SourcesOnAudioObject().size(), 1u);
}

// A paused or looping source must survive the scan that each play makes. After 1 s the plain pop
// (0.25 s) has ended, the looping one has gone round several times, and the paused music answers
// that it is not playing although it can still be resumed.
TEST_F(AudioControllerTest, TheScanReclaimsEndedSoundsButNeverPausedOrLoopingOnes) {
  const std::int32_t ended = player->PlayAudioClip2D(Clip("pop"), 1, false);
  const std::int32_t looped = player->PlayAudioClip2D(Clip("pop"), 1, true);
  const std::int32_t music = player->PlayMusicClip(Clip("menu-melody"), 1);
  player->PausePlayingClip(music);
  EXPECT_FALSE(player->IsMusicClipCodePlaying(music));
  engine.RunFor(1);
  player->PlayAudioClip2D(Clip("click"), 1, false);
  engine.RunFrame();
  EXPECT_EQ(SourcesOnAudioObject().size(), 3u);  // the looped sound, the paused music, the click
  EXPECT_FALSE(player->IsAudioClipCodePlaying(ended));
  EXPECT_TRUE(player->IsAudioClipCodePlaying(looped));

  const double pausedAt = VoiceOf("menu-melody")->position;
  player->ResumeClipIfInPause(music);
  engine.RunFrames(6);
  EXPECT_TRUE(player->IsMusicClipCodePlaying(music));
  // Six frames are 0.1 s, so the music went on from where it was paused.
  EXPECT_NEAR(VoiceOf("menu-melody")->position, pausedAt + 0.1, 1e-9);
}

TEST_F(AudioControllerTest, NothingCountsAsOverWhileTheApplicationIsInTheBackground) {
  player->PlayMusicClip(Clip("menu-melody"), 1);
  player->PlayAudioClip2D(Clip("click"), 1, false);
  engine.RunFrame();
  engine.SetApplicationPaused(true);
  // This play runs the scan while the application is paused. If the scan took the halted music and
  // click for ended sounds, they would be reclaimed here and could not go on afterwards.
  player->PlayAudioClip2D(Clip("pop"), 1, false);
  engine.RunFrame();
  EXPECT_EQ(SourcesOnAudioObject().size(), 3u);
  engine.SetApplicationPaused(false);
  engine.RunFrame();
  EXPECT_EQ(Silent().PlayingClips(), (std::vector<std::string>{"menu-melody", "click", "pop"}));
}

TEST_F(AudioControllerTest, MusicLoopsFirstInPriorityAndLogsItsVolume) {
  // The capture has to exist before the play, as the volume is logged when the music starts.
  qe::LogCapture log;
  player->SetMusicVolume(0.5f);
  player->PlayMusicClip(Clip("game-melody"), 1);
  EXPECT_TRUE(log.Contains("musicVolume.Value: 0.5"));
  const qe::AudioSource* source = SourcesOnAudioObject().front();
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->priority, 0);
  EXPECT_EQ(source->spatialBlend, 0);
  // The melody lasts 2 s, so it is still playing after 5 s only because it loops.
  engine.RunFor(5);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioControllerTest, UnknownCodesAreIgnored) {
  // Nothing has been played yet, so even the positive 42 belongs to no sound.
  for (std::int32_t code : {0, -111, -1111, 42}) {
    player->StopPlayingClip(code);
    player->StopPlayingMusicClip(code);
    player->PausePlayingClip(code);
    player->ResumeClipIfInPause(code);
    player->SetSourcePositionTo(code, {5, 5, 0});
    EXPECT_FALSE(player->IsAudioClipCodePlaying(code));
    EXPECT_FALSE(player->IsMusicClipCodePlaying(code));
  }
}

TEST_F(AudioControllerTest, AMissingClipGetsACodeAndPlaysNothing) {
  const std::int32_t code = player->PlayAudioClip2D(nullptr, 1, false);
  // A null clip uses up a code like any other play, and the caller learns that nothing sounds only
  // by asking whether the code is playing.
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(player->IsAudioClipCodePlaying(code));
  EXPECT_TRUE(Silent().Voices().empty());
}

// A 2D sound is a component on the audio object itself, but a 3D sound sits on a child of its own,
// so it can be moved alone and stopping it must remove the child as well.
TEST_F(AudioControllerTest, A3DSoundHasItsOwnObjectThatFollowsTheRequestedPosition) {
  const std::int32_t code = player->PlayAudioClip3D(Clip("menu-melody"), {2, -1, 0}, 12, 0.5f, true);
  qe::GameObject* audioObject = engine.Find(AudioPresenter::kObjectName);
  ASSERT_EQ(audioObject->GetTransform().ChildCount(), 1);
  qe::GameObject& own = audioObject->GetTransform().GetChild(0)->GetGameObject();
  EXPECT_EQ(own.Name(), "Audio 3D source");
  EXPECT_EQ(own.GetTransform().Position(), (qe::Vec3{2, -1, 0}));
  const auto* source = own.GetComponent<qe::AudioSource>();
  EXPECT_EQ(source->spatialBlend, 1);
  EXPECT_EQ(source->minDistance, 0.4f);
  EXPECT_EQ(source->maxDistance, 12);
  EXPECT_GE(source->pitch, 0.9f);
  EXPECT_LE(source->pitch, 1.1f);
  EXPECT_FLOAT_EQ(VolumeHeard("menu-melody"), 0.5f);

  player->SetSourcePositionTo(code, {3, 4, 0});
  EXPECT_EQ(own.GetTransform().Position(), (qe::Vec3{3, 4, 0}));
  // Moving the object behind the player's back shows what the next request is compared with. It
  // differs from the last request by about 0.000001 and is skipped, although the object now stands
  // at the origin; a comparison with the real position would have moved it back.
  own.GetTransform().SetPosition({0, 0, 0});
  player->SetSourcePositionTo(code, {3, 4.000001f, 0});  // within 1e-5 of the last request: ignored
  EXPECT_EQ(own.GetTransform().Position(), (qe::Vec3{0, 0, 0}));

  const qe::Weak<qe::GameObject> weakOwn = &own;
  player->StopPlayingMusicClip(code);  // stopped as music, the whole object still goes
  engine.RunFrame();
  EXPECT_FALSE(weakOwn);
  EXPECT_TRUE(Silent().Voices().empty());
}

TEST_F(AudioControllerTest, A2DSoundCannotBeMovedAs3D) {
  const std::int32_t code = player->PlayAudioClip2D(Clip("click"), 1, false);
  // Made after the play, so that the comparison of the whole log sees only what the move writes.
  qe::LogCapture log;
  player->SetSourcePositionTo(code, {1, 2, 3});
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"try control 2d sound as 3d sound"}));
}

// The camera gets no AudioListener from the test, yet has one after the call. The camera's own
// object is moved, and the presenter on the audio object refers to that same listener.
TEST_F(AudioControllerTest, TheListenerIsTheMainCamerasAndCanBeMoved) {
  qe::GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag(qe::Camera::kMainCameraTag);
  camera->AddComponent<qe::Camera>();
  player->SetAudioListenerToPosition({1, 2, -10});
  ASSERT_NE(camera->GetComponent<AudioListener>(), nullptr);
  EXPECT_EQ(camera->GetTransform().Position(), (qe::Vec3{1, 2, -10}));
  EXPECT_EQ(engine.Find(AudioPresenter::kObjectName)->GetComponent<AudioPresenter>()->AudioListener.Get(),
            camera->GetComponent<AudioListener>());
}

class AudioObjectTest : public AudioTest {};

TEST_F(AudioObjectTest, AMissingAudioObjectIsLoggedAndMadeAndKeptAcrossScenes) {
  qe::LogCapture log;
  StartAudioPlayer();
  EXPECT_TRUE(log.Contains("AUDIO NOT FOUND"));
  qe::GameObject* audioObject = engine.Find(AudioPresenter::kObjectName);
  ASSERT_NE(audioObject, nullptr);
  // Objects in the persistent scene outlive a scene change, which is what keeps the audio object.
  EXPECT_EQ(&audioObject->GetScene(), &engine.PersistentScene());
  EXPECT_NE(audioObject->GetComponent<AudioPresenter>(), nullptr);
}

TEST_F(AudioObjectTest, AnExistingAudioObjectIsUsed) {
  // The player looks the object up by name, so it must exist before the player starts.
  qe::GameObject* existing = engine.CreateObject(AudioPresenter::kObjectName);
  existing->AddComponent<AudioPresenter>();
  qe::LogCapture log;
  AudioController& player = StartAudioPlayer();
  EXPECT_FALSE(log.Contains("AUDIO NOT FOUND"));
  player.PlayAudioClip2D(Clip("click"), 1, false);
  EXPECT_EQ(existing->GetComponents<qe::AudioSource>().size(), 1u);
}

TEST_F(AudioObjectTest, DisposeDestroysTheAudioObjectAndALaterPlayMakesItAgain) {
  AudioController& player = StartAudioPlayer();
  const std::int32_t code = player.PlayMusicClip(Clip("menu-melody"), 1);
  const qe::Weak<qe::GameObject> first = engine.Find(AudioPresenter::kObjectName);
  // Dispose takes effect at once, with no frame run before the checks. The player itself stays
  // usable, and its next play makes the audio object anew.
  player.Dispose();
  EXPECT_FALSE(first);
  EXPECT_TRUE(Silent().Voices().empty());
  EXPECT_FALSE(player.IsMusicClipCodePlaying(code));

  player.PlayAudioClip2D(Clip("click"), 1, false);
  EXPECT_EQ(SourcesOnAudioObject().size(), 1u);
  EXPECT_EQ(Silent().PlayingClips(), (std::vector<std::string>{"click"}));
}

TEST_F(AudioObjectTest, AFreshStoreGetsTheFourSettingsInTheirStoredForm) {
  StartAudioPlayer();
  engine.RunFrame();
  // A second store opened on the same folder reads what was written to disk, not what the engine's
  // own store holds in memory.
  const qe::Preferences onDisk(dataFolder);
  EXPECT_EQ(onDisk.GetString(AudioController::kSoundEnabledKey), EncodeStoredValue(true));
  EXPECT_EQ(onDisk.GetString(AudioController::kMusicEnabledKey), EncodeStoredValue(true));
  EXPECT_EQ(onDisk.GetString(AudioController::kSoundVolumeKey), EncodeStoredValue(1.0f));
  EXPECT_EQ(onDisk.GetString(AudioController::kMusicVolumeKey), EncodeStoredValue(1.0f));
  // The literal pins the stored form itself. The checks above use EncodeStoredValue on the
  // expected side, so a change to the encoding could pass them, but it would fail here and mean
  // that settings already saved no longer match.
  EXPECT_EQ(onDisk.GetString(AudioController::kSoundEnabledKey),
            "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=");
}

TEST_F(AudioObjectTest, StoredSettingsAreLoaded) {
  // Written before the player starts, since it loads its settings then. The two entries left out
  // fall back to their defaults, as the check that music is on shows.
  prefs.SetString(AudioController::kSoundEnabledKey, EncodeStoredValue(false));
  prefs.SetString(AudioController::kMusicVolumeKey, EncodeStoredValue(0.25f));
  AudioController& player = StartAudioPlayer();
  EXPECT_FALSE(player.IsSoundEnabled());
  EXPECT_TRUE(player.IsMusicEnabled());
  EXPECT_EQ(player.MusicVolume(), 0.25f);
  player.PlayMusicClip(Clip("menu-melody"), 1);
  EXPECT_FLOAT_EQ(VoiceOf("menu-melody")->settings.volume, 0.25f);
}

TEST_F(AudioObjectTest, TheAudioPlayerGoesWithItsEngine) {
  qe::Weak<AudioController> player;
  {
    // The inner scope destroys this engine in the middle of the test, so the handles can be
    // checked afterwards.
    qe::Engine other;
    other.CreateObject("manager")->AddComponent<AudioManager>();
    player = AudioManager::audioController;
    ASSERT_TRUE(player);
    // The clip is made directly because Clip() looks in the library of the fixture's engine, not
    // of this one.
    player->PlayMusicClip(qe::testing::ToneClip("tune", 1), 1);
  }
  EXPECT_FALSE(player);
  EXPECT_FALSE(AudioManager::audioController);
}

TEST_F(AudioObjectTest, ANewAudioManagerReplacesThePlayerWhichTakesItsSoundsWithIt) {
  AudioController& first = StartAudioPlayer();
  first.PlayMusicClip(Clip("menu-melody"), 1);
  // The reference `first` dangles once the player has been replaced, so only this handle may be
  // used after the frame.
  const qe::Weak<AudioController> firstHandle = &first;
  AudioController& second = StartAudioPlayer();
  engine.RunFrame();
  EXPECT_FALSE(firstHandle);
  EXPECT_EQ(AudioManager::audioController.Get(), &second);
  EXPECT_TRUE(Silent().Voices().empty());
  // Each player counts its own codes, so the new one starts again at 1 and a code kept from the
  // old player could name a different sound here.
  EXPECT_EQ(second.PlayAudioClip2D(Clip("click"), 1, false), 1);
}

}  // namespace
}  // namespace StageUtils::SoundManager::Audio::testing
