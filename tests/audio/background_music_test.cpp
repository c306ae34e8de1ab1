// The menu and game melodies and the music switch, heard through the silent back end.
#include "audio/background_music.h"

#include <gtest/gtest.h>

#include "audio/stored_value.h"
#include "audio_fixture.h"

namespace StageUtils::SoundManager::Audio::testing {
namespace {

// Drives the static calls of BackgroundMusic and reads the outcome from the voices of the silent
// back end. SetUp makes the audio player first, then adds the component and runs one frame,
// because the component takes over the player when it starts. The tests then ask for melodies, let
// frames pass and look at which voices exist, whether they are audible and how far they have
// played. A frame lasts 1/60 of a second, so positions follow from frame counts. The tests at the
// end need the state before the component exists and therefore use a fixture without SetUp.
class BackgroundMusicTest : public AudioTest {
 protected:
  void SetUp() override {
    player = &StartAudioPlayer();
    engine.CreateObject("[Background Music Controller]")->AddComponent<BackgroundMusic>();
    engine.RunFrame();
  }

  // A voice that exists but is paused or at volume zero counts as not heard. A false answer
  // therefore doesn't tell a stopped melody from a paused or muted one; tests that care compare
  // VoiceOf with nullptr.
  bool Heard(const std::string& clip) const {
    const qe::SilentVoice* voice = VoiceOf(clip);
    return voice && !voice->settings.paused && voice->settings.volume > 0;
  }
  // Counts paused voices too, so a second voice started for the same clip can't hide behind a
  // pause.
  int VoicesOf(const std::string& clip) const {
    int count = 0;
    for (const qe::SilentVoice& voice : Silent().Voices()) count += voice.clip->Name() == clip;
    return count;
  }

  AudioController* player = nullptr;
};

TEST_F(BackgroundMusicTest, TheFirstComponentToStartTakesTheAudioPlayer) {
  EXPECT_EQ(BackgroundMusic::iMusicPlayer.Get(), player);
  EXPECT_EQ(BackgroundMusic::iAudioController.Get(), player);
  EXPECT_NE(BackgroundMusic::_instance.Get(), nullptr);
}

TEST_F(BackgroundMusicTest, TheMenuMelodyPlaysOnceHoweverOftenItIsAskedFor) {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  engine.RunFrames(10);
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  EXPECT_EQ(VoicesOf("menu-melody"), 1);
  EXPECT_TRUE(Heard("menu-melody"));
  // Ten frames make 10/60 of a second. A second request that restarted the melody would put the
  // position back to 0.
  EXPECT_NEAR(VoiceOf("menu-melody")->position, 10 / 60.0, 1e-9);
}

TEST_F(BackgroundMusicTest, BackFromAGameTheMenuMelodyResumesWhereItWasPaused) {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  engine.RunFrames(30);
  BackgroundMusic::PlayGameBackgroundMusic("sounds/game-melody");
  EXPECT_FALSE(Heard("menu-melody"));
  EXPECT_TRUE(Heard("game-melody"));
  engine.RunFrames(60);

  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  // The game melody is stopped and its voice is gone, while the menu melody was only paused and
  // kept the voice it now resumes.
  EXPECT_EQ(VoiceOf("game-melody"), nullptr);
  EXPECT_TRUE(Heard("menu-melody"));
  // 30 frames before the game make 0.5 seconds. The 60 frames of game music must not count: had
  // the melody run on unheard, it would stand at 1.5.
  EXPECT_NEAR(VoiceOf("menu-melody")->position, 0.5, 1e-9);
}

TEST_F(BackgroundMusicTest, AGameMelodyThatPlaysIsNotRestartedButTheNewClipIsKeptForNextTime) {
  BackgroundMusic::PlayGameBackgroundMusic(Clip("game-melody"));
  engine.RunFrames(12);
  BackgroundMusic::PlayGameBackgroundMusic(Clip("other-melody"));
  EXPECT_EQ(Silent().PlayingClips(), (std::vector<std::string>{"game-melody"}));
  // 12 frames make 0.2 seconds, counted from the first request, so the second one left the playing
  // voice alone.
  EXPECT_NEAR(VoiceOf("game-melody")->position, 0.2, 1e-9);
  EXPECT_EQ(BackgroundMusic::gameMelody, Clip("other-melody"));

  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");  // stops the game melody
  // An empty clip reference means the kept clip is used, which is the other-melody handed over
  // while game-melody was still playing.
  BackgroundMusic::PlayGameBackgroundMusic(qe::AudioClipRef{});
  EXPECT_TRUE(Heard("other-melody"));
  EXPECT_EQ(VoiceOf("game-melody"), nullptr);
}

TEST_F(BackgroundMusicTest, MutingKeepsTheMelodyRunningSilentlyAndIsStored) {
  std::vector<bool> switched;
  BackgroundMusic::SoundEndableSwitched.Add([&](bool enabled) { switched.push_back(enabled); });
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  engine.RunFrames(6);

  BackgroundMusic::MuteBackgroundMusic(true);
  engine.RunFrames(6);
  EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
  EXPECT_EQ(VoiceOf("menu-melody")->settings.volume, 0);
  // What is stored is whether music is enabled, the inverse of muted, so muting stores false.
  EXPECT_EQ(prefs.GetString(AudioController::kMusicEnabledKey), EncodeStoredValue(false));

  BackgroundMusic::MuteBackgroundMusic(false);
  engine.RunFrame();
  EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());
  EXPECT_TRUE(Heard("menu-melody"));
  // 6 frames before muting, 6 while muted and 1 after make 13. Muting by pausing would leave the
  // position at 7/60.
  EXPECT_NEAR(VoiceOf("menu-melody")->position, 13 / 60.0, 1e-9);
  // The event also carries the enabled state, so muting reports false and unmuting reports true.
  EXPECT_EQ(switched, (std::vector<bool>{false, true}));
}

TEST_F(BackgroundMusicTest, AMelodyThatDoesNotLoadLeavesThePreviousOne) {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/no-such-melody");
  // With no earlier melody to fall back on, a failed load must not leave an empty voice behind.
  EXPECT_TRUE(Silent().Voices().empty());
  BackgroundMusic::PlayGameBackgroundMusic("sounds/no-such-melody");
  EXPECT_TRUE(Silent().Voices().empty());

  BackgroundMusic::PlayGameBackgroundMusic("sounds/game-melody");
  // Stops the game melody, so that the next request really has to start something. The clip that
  // failed to load must not replace the kept one, and game-melody is heard again.
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  BackgroundMusic::PlayGameBackgroundMusic("sounds/no-such-melody");
  EXPECT_TRUE(Heard("game-melody"));
}

TEST_F(BackgroundMusicTest, PauseAllPausesBothMelodies) {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
  BackgroundMusic::PlayGameBackgroundMusic("sounds/game-melody");
  BackgroundMusic::PauseAllBackgroundMusics();
  EXPECT_TRUE(Silent().PlayingClips().empty());
  // Both voices are still there, so the melodies were paused and not stopped.
  EXPECT_EQ(Silent().Voices().size(), 2u);
}

TEST_F(BackgroundMusicTest, TheVolumesGoToTheAudioPlayer) {
  BackgroundMusic::SetVolume(0.4f);
  BackgroundMusic::SoundVolume(2);
  EXPECT_EQ(player->MusicVolume(), 0.4f);
  // The requested 2 ends up as 1, the top of the volume range.
  EXPECT_EQ(player->SoundVolume(), 1);
}

// Has no SetUp of its own, so each test decides when the player and the component come into being.
class BackgroundMusicBeforeStartTest : public AudioTest {};

TEST_F(BackgroundMusicBeforeStartTest, MusicIsNotMutedBeforeAnyComponentStartedWhateverIsStored) {
  // Has to be stored before the player starts, since the player reads its settings then; the
  // assertion below makes sure it did.
  prefs.SetString(AudioController::kMusicEnabledKey, EncodeStoredValue(false));
  AudioController& player = StartAudioPlayer();
  ASSERT_FALSE(player.IsMusicEnabled());
  EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());
  BackgroundMusic::MuteBackgroundMusic(false);  // no player yet: nothing happens
  // Unmuting would have enabled the music if the call had reached the player.
  EXPECT_FALSE(player.IsMusicEnabled());

  engine.CreateObject("[Background Music Controller]")->AddComponent<BackgroundMusic>();
  engine.RunFrame();
  // Once the component has started, the answer comes from the player, whose stored setting says
  // that music is off.
  EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
}

}  // namespace
}  // namespace StageUtils::SoundManager::Audio::testing
