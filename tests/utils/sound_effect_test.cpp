// The sound facade: its three code lists, the one-voice rule, the same-name music rule and the
// -111 sentinel, against a recording player; then the music rule heard through the real player.
#include "utils/sound_effect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_controller_interface.h"
#include "audio/audio_fixture.h"
#include "engine/audio/test_clips.h"

namespace StageUtils::SoundManager::Audio {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::IsEmpty;
using ::testing::Return;

// Drives the static sound functions first against a mock that records calls, then against the real
// player. The mock implements the playback, music and settings interfaces together, so one pointer
// serves every function under test. The codes it returns are chosen by each test and must turn up
// in the static lists and last-played fields. Those statics outlive a call, so the order of calls
// within a test decides what is stopped, replaced or refused.
class MockPlayer : public IAudioPlayer, public IMusicPlayer, public IAudioController {
 public:
  MOCK_METHOD(std::int32_t, PlayAudioClip2D, (const qe::AudioClipRef&, float, bool), (override));
  MOCK_METHOD(std::int32_t, PlayAudioClip3D, (const qe::AudioClipRef&, qe::Vec3, float, float, bool), (override));
  MOCK_METHOD(void, StopPlayingClip, (std::int32_t), (override));
  MOCK_METHOD(bool, IsAudioClipCodePlaying, (std::int32_t), (const, override));
  MOCK_METHOD(void, SetAudioListenerToPosition, (qe::Vec3), (override));
  MOCK_METHOD(void, SetSourcePositionTo, (std::int32_t, qe::Vec3), (override));
  MOCK_METHOD(std::int32_t, PlayMusicClip, (const qe::AudioClipRef&, float), (override));
  MOCK_METHOD(void, StopPlayingMusicClip, (std::int32_t), (override));
  MOCK_METHOD(void, PausePlayingClip, (std::int32_t), (override));
  MOCK_METHOD(void, ResumeClipIfInPause, (std::int32_t), (override));
  MOCK_METHOD(bool, IsMusicClipCodePlaying, (std::int32_t), (const, override));
  MOCK_METHOD(void, SetSoundEnabled, (bool), (override));
  MOCK_METHOD(void, SetMusicEnabled, (bool), (override));
  MOCK_METHOD(void, SetSoundVolume, (float), (override));
  MOCK_METHOD(void, SetMusicVolume, (float), (override));
  MOCK_METHOD(bool, IsSoundEnabled, (), (const, override));
  MOCK_METHOD(bool, IsMusicEnabled, (), (const, override));
  MOCK_METHOD(float, SoundVolume, (), (const, override));
  MOCK_METHOD(float, MusicVolume, (), (const, override));
};

// The player is a strict mock: a call without a matching expectation fails the test. That is how
// the tests below prove that nothing was played or stopped, without saying so explicitly.
class SoundEffectTest : public ::testing::Test {
 protected:
  // Every call builds a new clip, so two clips can share a name without being the same object. The
  // same-name music test relies on this.
  static qe::AudioClipRef Clip(const std::string& name) { return qe::testing::ToneClip(name, 0.1); }

  // The code lists and last-played fields are static, and the tests expect exact contents, so each
  // one has to begin with them empty.
  testing::CleanAudioStatics clean;
  ::testing::StrictMock<MockPlayer> player;
  const qe::AudioClipRef click = Clip("click");
  const qe::AudioClipRef voiceA = Clip("voice-space");
  const qe::AudioClipRef voiceB = Clip("voice-sea");
  const qe::AudioClipRef menu = Clip("menu");
  const qe::AudioClipRef game = Clip("game-bg-space");
};

TEST_F(SoundEffectTest, SoundsAreListedUntilStoppedOneByOne) {
  // The arguments tell the two expectations apart. The first also fixes the defaults: volume 1 and
  // no looping.
  EXPECT_CALL(player, PlayAudioClip2D(click, 1.0f, false)).WillOnce(Return(1));
  EXPECT_CALL(player, PlayAudioClip2D(click, 0.5f, true)).WillOnce(Return(2));
  EXPECT_EQ(SoundEffect::PlaySound(&player, click), 1);
  EXPECT_EQ(SoundEffect::PlaySound(&player, click, 0.5f, true), 2);
  EXPECT_THAT(SoundEffect::allPlayingSoundIds, ElementsAre(1, 2));

  EXPECT_CALL(player, StopPlayingClip(1));
  EXPECT_CALL(player, StopPlayingClip(7));  // not listed: the player is asked all the same
  SoundEffect::StopSound(&player, 1);
  SoundEffect::StopSound(&player, 7);
  EXPECT_THAT(SoundEffect::allPlayingSoundIds, ElementsAre(2));
}

TEST_F(SoundEffectTest, StopAllLeavesEachListAsItIsSoASecondCallStopsTheSameCodesAgain) {
  // Sounds and voices go through the same player function, so the third code, 3, falls to the
  // voice. Music has its own function and gets 4.
  EXPECT_CALL(player, PlayAudioClip2D(_, _, _)).WillOnce(Return(1)).WillOnce(Return(2)).WillOnce(Return(3));
  EXPECT_CALL(player, PlayMusicClip(_, _)).WillOnce(Return(4));
  SoundEffect::PlaySound(&player, click);
  SoundEffect::PlaySound(&player, click);
  SoundEffect::PlayVoice(&player, voiceA);
  SoundEffect::PlayMusic(&player, menu);
  {
    // The scope limits the strict order to these expectations. Both rounds are spelled out because
    // the second must repeat the first call for call.
    InSequence inOrder;
    for (int round = 0; round < 2; ++round) {
      EXPECT_CALL(player, StopPlayingClip(1));
      EXPECT_CALL(player, StopPlayingClip(2));
      EXPECT_CALL(player, StopPlayingClip(3));
      EXPECT_CALL(player, StopPlayingMusicClip(4));
    }
  }
  for (int round = 0; round < 2; ++round) {
    SoundEffect::StopAllSounds(&player);
    SoundEffect::StopAllVoice(&player);
    SoundEffect::StopAllMusic(&player);
  }
  // Stopping everything removes no codes and does not reset the last music code or name. Only the
  // stop functions that take a single code shorten a list.
  EXPECT_THAT(SoundEffect::allPlayingSoundIds, ElementsAre(1, 2));
  EXPECT_THAT(SoundEffect::allPlayingVoiceIds, ElementsAre(3));
  EXPECT_THAT(SoundEffect::allPlayingMusicIds, ElementsAre(4));
  EXPECT_EQ(SoundEffect::lastPlayingMusicId, 4);
  EXPECT_EQ(SoundEffect::lastPlayingMusicName, "menu");
}

TEST_F(SoundEffectTest, EachVoiceStopsThePreviousOneFirst) {
  {
    // Without the sequence the test would also pass if the new voice started before the old one
    // was stopped, and the two would overlap.
    InSequence inOrder;
    EXPECT_CALL(player, PlayAudioClip2D(voiceA, 1.0f, false)).WillOnce(Return(5));
    EXPECT_CALL(player, StopPlayingClip(5));
    EXPECT_CALL(player, PlayAudioClip2D(voiceB, 1.0f, false)).WillOnce(Return(6));
    EXPECT_CALL(player, StopPlayingClip(6));
    EXPECT_CALL(player, PlayAudioClip2D(voiceA, 1.0f, false)).WillOnce(Return(7));
  }
  EXPECT_EQ(SoundEffect::PlayVoice(&player, voiceA), 5);
  EXPECT_EQ(SoundEffect::PlayVoice(&player, voiceB), 6);
  EXPECT_EQ(SoundEffect::PlayVoice(&player, voiceA), 7);
  EXPECT_EQ(SoundEffect::lastPlayingVoiceId, 7);
  // The list holds the latest voice alone, because 5 and 6 were removed as each was replaced.
  EXPECT_THAT(SoundEffect::allPlayingVoiceIds, ElementsAre(7));
}

TEST_F(SoundEffectTest, TheMusicThatPlaysIsNotStartedAgainEvenFromAnotherClipOfTheSameName) {
  EXPECT_CALL(player, PlayMusicClip(menu, 1.0f)).WillOnce(Return(3));
  EXPECT_EQ(SoundEffect::PlayMusic(&player, menu), 3);
  EXPECT_EQ(SoundEffect::PlayMusic(&player, menu), SoundEffect::kNoCode);
  // A fresh clip object with the same name is still refused, and its volume of 0.3 never reaches
  // the player. The comparison is by name, not by object.
  EXPECT_EQ(SoundEffect::PlayMusic(&player, Clip("menu"), 0.3f), SoundEffect::kNoCode);
  EXPECT_THAT(SoundEffect::allPlayingMusicIds, ElementsAre(3));
  EXPECT_EQ(SoundEffect::lastPlayingMusicId, 3);
}

TEST_F(SoundEffectTest, AnotherMelodyStopsTheCurrentOneFirst) {
  {
    // The stop must come between the two starts, so that the old melody has ended when the new one
    // begins.
    InSequence inOrder;
    EXPECT_CALL(player, PlayMusicClip(menu, 1.0f)).WillOnce(Return(3));
    EXPECT_CALL(player, StopPlayingMusicClip(3));
    EXPECT_CALL(player, PlayMusicClip(game, 0.7f)).WillOnce(Return(4));
  }
  SoundEffect::PlayMusic(&player, menu);
  EXPECT_EQ(SoundEffect::PlayMusic(&player, game, 0.7f), 4);
  // Code 3 has left the list, and the remembered name now belongs to the new melody, which is what
  // the next same-name check compares with.
  EXPECT_THAT(SoundEffect::allPlayingMusicIds, ElementsAre(4));
  EXPECT_EQ(SoundEffect::lastPlayingMusicName, "game-bg-space");
}

TEST_F(SoundEffectTest, AfterStopMusicTheSameClipStartsAgainWithANewCode) {
  {
    InSequence inOrder;
    EXPECT_CALL(player, PlayMusicClip(menu, 1.0f)).WillOnce(Return(3));
    EXPECT_CALL(player, StopPlayingMusicClip(3));
    EXPECT_CALL(player, StopPlayingMusicClip(3));  // the kept code is stopped again, harmlessly
    EXPECT_CALL(player, PlayMusicClip(menu, 1.0f)).WillOnce(Return(8));
  }
  SoundEffect::PlayMusic(&player, menu);
  SoundEffect::StopMusic(&player, 3);
  // The stop clears the name but keeps the code. The cleared name is what lets the same clip start
  // again, and the kept code is why the next start first asks the player to stop 3 once more.
  EXPECT_EQ(SoundEffect::lastPlayingMusicId, 3);
  EXPECT_EQ(SoundEffect::lastPlayingMusicName, "");
  EXPECT_THAT(SoundEffect::allPlayingMusicIds, IsEmpty());
  EXPECT_EQ(SoundEffect::PlayMusic(&player, menu), 8);
}

TEST_F(SoundEffectTest, AMissingClipOrPlayerPlaysNothingAndChangesNothing) {
  // Music is started first so that there is state to lose: the failed calls below must leave its
  // name and code as they are.
  EXPECT_CALL(player, PlayMusicClip(menu, 1.0f)).WillOnce(Return(3));
  SoundEffect::PlayMusic(&player, menu);
  EXPECT_EQ(SoundEffect::PlaySound(&player, nullptr), SoundEffect::kNoCode);
  EXPECT_EQ(SoundEffect::PlayVoice(&player, nullptr), SoundEffect::kNoCode);
  EXPECT_EQ(SoundEffect::PlayMusic(&player, nullptr), SoundEffect::kNoCode);
  EXPECT_EQ(SoundEffect::PlaySound(nullptr, click), SoundEffect::kNoCode);
  // A melody other than the current one is used, so the same-name rule cannot be what refuses it.
  // The missing player has to be noticed before the current music is stopped or forgotten.
  EXPECT_EQ(SoundEffect::PlayMusic(nullptr, game), SoundEffect::kNoCode);
  EXPECT_THAT(SoundEffect::allPlayingSoundIds, IsEmpty());
  EXPECT_EQ(SoundEffect::lastPlayingMusicName, "menu");
  EXPECT_EQ(SoundEffect::lastPlayingMusicId, 3);
}

TEST_F(SoundEffectTest, MuteSwitchesGoToTheSettings) {
  EXPECT_CALL(player, SetMusicEnabled(false));
  EXPECT_CALL(player, SetSoundEnabled(true));
  // The flag is passed on unchanged as the enabled state, so false switches the music off and true
  // leaves the sound on.
  SoundEffect::MuteMusic(&player, false);
  SoundEffect::MuteSound(&player, true);
}

// Uses the real player and engine in place of the mock, to show that the rules above have the
// intended effect on the voices that are heard.
class SoundEffectWithPlayerTest : public testing::AudioTest {};

TEST_F(SoundEffectWithPlayerTest, TheSameMusicGoesOnFromWhereItIs) {
  AudioController& player = StartAudioPlayer();
  const std::int32_t first = SoundEffect::PlayMusic(&player, Clip("menu-melody"));
  // Two runs of 15 frames add up to the half second expected below, at 60 frames a second. A
  // restart at the second request would leave the position near 0.25.
  engine.RunFrames(15);
  EXPECT_EQ(SoundEffect::PlayMusic(&player, Clip("menu-melody")), SoundEffect::kNoCode);
  engine.RunFrames(15);
  // One voice in total shows that the refused request did not open a second one beside the first.
  EXPECT_EQ(Silent().Voices().size(), 1u);
  EXPECT_NEAR(VoiceOf("menu-melody")->position, 0.5, 1e-9);
  EXPECT_TRUE(player.IsMusicClipCodePlaying(first));

  SoundEffect::StopMusic(&player, first);
  const std::int32_t again = SoundEffect::PlayMusic(&player, Clip("menu-melody"));
  // The restart gets a higher code than the first, so the old code cannot be taken for the new
  // playback, which begins at position 0.
  EXPECT_GT(again, first);
  EXPECT_EQ(VoiceOf("menu-melody")->position, 0);
}

TEST_F(SoundEffectWithPlayerTest, AVoiceCutsThePreviousVoiceShort) {
  AudioController& player = StartAudioPlayer();
  // Two seconds is far longer than the few frames run here, so the first voice can be missing at
  // the end only because it was cut off, not because it ran out.
  AddClip("voice-space", 2);
  AddClip("voice-sea", 2);
  SoundEffect::PlayVoice(&player, Clip("voice-space"));
  engine.RunFrames(5);
  SoundEffect::PlayVoice(&player, Clip("voice-sea"));
  engine.RunFrame();
  EXPECT_EQ(Silent().PlayingClips(), (std::vector<std::string>{"voice-sea"}));
}

}  // namespace
}  // namespace StageUtils::SoundManager::Audio
