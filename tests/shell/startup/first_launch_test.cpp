// The start-up scene's mark for the next main menu.
#include "shell/startup/first_launch.h"

#include <gtest/gtest.h>

#include "audio/audio_fixture.h"

namespace {

using StageUtils::SoundManager::Audio::testing::AudioTest;

// Tells apart what FirstLaunch does when it is added, which leaves the mark at 0, and in its first
// frame, which sets it to 1.
class FirstLaunchTest : public AudioTest {};

TEST_F(FirstLaunchTest, MarksThatTheNextMenuComesAfterTheIntroWhenItStarts) {
  prefs.SetInt(FirstLaunch::kComingFromIntroKey, 0);
  engine.CreateObject("FirstLaunch")->AddComponent<FirstLaunch>();
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(prefs.GetInt("comingFromIntro", -1), 0);
  engine.RunFrame();
  EXPECT_EQ(prefs.GetInt("comingFromIntro", -1), 1);
}

}  // namespace
