/*
 * Plays short clips through PlayOneShot and looks at the voices that the silent audio output
 * reports after a frame has run. The shots share one named object that belongs to no scene, and
 * the tests check that it outlives a scene change, is replaced once destroyed, and obeys mute and
 * pause.
 */
#include "platform/one_shot.h"

#include <gtest/gtest.h>

#include "audio/audio_fixture.h"

namespace quillory::platform {
namespace {

class OneShotTest : public StageUtils::SoundManager::Audio::testing::AudioTest {
 protected:
  std::vector<std::string> Heard() const { return Silent().PlayingClips(); }
};

TEST_F(OneShotTest, PlaysOnceToItsEndAtTheGivenVolume) {
  PlayOneShot(engine, Clip("pop"), 0.5f);  // 0.25 s
  engine.RunFrame();
  ASSERT_EQ(Heard(), (std::vector<std::string>{"pop"}));
  EXPECT_FLOAT_EQ(VoiceOf("pop")->settings.volume, 0.5f);
  // 0.3 s is just past the clip's 0.25 s, so the voice must have ended by itself.
  engine.RunFor(0.3);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(OneShotTest, ShotsOverlapAndOutliveASceneChange) {
  // Accepts every scene name and builds nothing, so what is heard after the change can only have
  // been carried over.
  struct Scenes : qe::SceneSource {
    bool Has(std::string_view) const override { return true; }
    qe::Result<std::function<void(qe::Scene&)>> Prepare(std::string_view) override {
      return std::function<void(qe::Scene&)>([](qe::Scene&) {});
    }
  } scenes;
  engine.SetSceneSource(&scenes);
  PlayOneShot(engine, Clip("click"));
  PlayOneShot(engine, Clip("click"));
  engine.RunFrame();
  engine.LoadScene("Next");
  engine.RunFrame();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"click", "click"}));
  EXPECT_NE(engine.Find(kOneShotObjectName), nullptr);
}

TEST_F(OneShotTest, AnotherSourceIsMadeWhenTheFirstWasDestroyed) {
  PlayOneShot(engine, Clip("click"));
  // No frame runs before the next shot, so the destroyed object must not be used again even this
  // early.
  engine.Destroy(engine.Find(kOneShotObjectName));
  PlayOneShot(engine, Clip("pop"));
  engine.RunFrame();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"pop"}));
}

TEST_F(OneShotTest, FollowsTheEnginesMuteAndPause) {
  audio.SetMuted(true);
  PlayOneShot(engine, Clip("pop"));
  engine.RunFrame();
  ASSERT_NE(VoiceOf("pop"), nullptr);
  // A muted shot still gets a voice, at volume 0.
  EXPECT_FLOAT_EQ(VoiceOf("pop")->settings.volume, 0);
  engine.SetApplicationPaused(true);
  engine.RunFrame();
  EXPECT_TRUE(Heard().empty());
  engine.SetApplicationPaused(false);
  engine.RunFrame();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"pop"}));
}

}  // namespace
}  // namespace quillory::platform
