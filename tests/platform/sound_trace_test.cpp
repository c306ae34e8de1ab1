// Every start of a sound, voice or melody is one line with its time, wherever it starts: the sound
// facade, the audio player's melodies and the one-shot player.
#include "platform/sound_trace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "platform/one_shot.h"

namespace quillory::platform {
namespace {

using StageUtils::SoundManager::Audio::SoundEffect;
using ::testing::ElementsAre;

class SoundTraceTest : public StageUtils::SoundManager::Audio::testing::AudioTest {
 protected:
  SoundTraceTest() {
    AddClip("voice-space", 1);
    engine.System<SoundTrace>().SetSink([this](const std::string& line) { lines.push_back(line); });
  }
  std::vector<std::string> lines;
};

TEST_F(SoundTraceTest, EachStartIsOneLineWithItsKindTimeAndClip) {
  auto& player = StartAudioPlayer();
  SoundEffect::PlayMusic(&player, Clip("menu-melody"));
  engine.RunFrames(30);
  SoundEffect::PlaySound(&player, Clip("click"));
  SoundEffect::PlayVoice(&player, Clip("voice-space"));
  SoundEffect::PlayMusic(&player, Clip("menu-melody"));  // already playing: goes on, no new start
  engine.RunFrames(711);
  PlayOneShot(engine, Clip("pop"));
  player.PlayMusicClip(Clip("game-melody"), 1);  // a melody that does not go through the facade
  EXPECT_THAT(lines, ElementsAre("music 0.000 menu-melody", "sound 0.500 click", "voice 0.500 voice-space",
                                 "sound 12.350 pop", "music 12.350 game-melody"));
}

TEST_F(SoundTraceTest, MissingClipsAndAMissingPlayerStartNothingAndTraceNothing) {
  auto& player = StartAudioPlayer();
  SoundEffect::PlaySound(&player, nullptr);
  SoundEffect::PlaySound(nullptr, Clip("click"));
  PlayOneShot(engine, nullptr);
  EXPECT_TRUE(lines.empty());
}

TEST_F(SoundTraceTest, AComponentPlayingOnItsOwnSourceReportsItself) {
  TraceSoundStart(engine, SoundKind::Voice, Clip("voice-space"));
  EXPECT_THAT(lines, ElementsAre("voice 0.000 voice-space"));
}

}  // namespace
}  // namespace quillory::platform
