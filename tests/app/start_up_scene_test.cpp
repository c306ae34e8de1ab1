// The shipped start-up scene: the intro plays through once before the main menu follows, the skip
// button at the bottom right leaves at once, and the next menu is marked as coming from the intro.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"
#include "support/frame_stepping.h"

namespace quillory {
namespace {

class StartUpSceneTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  StartUpSceneTest() : FrameStepping(engine) {
    // A main menu of its own, searched after the game's assets, for a build that has none yet.
    std::filesystem::create_directories(extra / "scenes");
    qe::testing::WriteFile(extra / "scenes" / "MainMenu.json", R"({"format": 1, "objects": []})");
    services.AddAssetsFolder(extra.Path());
    EXPECT_TRUE(engine.LoadScene("StartUp"));
  }

  float IntroSeconds() {
    const auto intro = engine.System<qe::SkeletonLibrary>().Get("Skeletons/intro/skeleton_SkeletonData");
    const qe::Animation* animation = intro ? intro->FindAnimation("intro") : nullptr;
    return animation ? animation->duration : 0;
  }
  double TimeOfMainMenu() {
    return TimeWhen([&] { return engine.ActiveScene().Name() == "MainMenu"; }, 10);
  }

  StageUtils::SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::testing::TempFolder extra;
  StageUtils::SoundManager::Audio::testing::ChosenDataFolder chosen{extra / "data"};
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

TEST_F(StartUpSceneTest, TheMainMenuFollowsTheWholeIntroAndIsMarkedAsComingFromIt) {
  const float intro = IntroSeconds();
  ASSERT_GT(intro, 1);
  const double menu = TimeOfMainMenu();
  EXPECT_GT(menu, intro);
  EXPECT_LT(menu, intro + 0.6);
  EXPECT_EQ(engine.System<qe::Preferences>().GetInt("comingFromIntro", 0), 1);
}

TEST_F(StartUpSceneTest, TheSkipButtonAtTheBottomRightLeavesAtOnce) {
  engine.RunFor(1);
  auto& input = engine.System<qe::InputSystem>();
  input.InjectPointerDown({1920 - 120, 1080 - 120});
  input.InjectPointerUp({1920 - 120, 1080 - 120});
  const double skipped = Now();
  EXPECT_NEAR(TimeOfMainMenu() - skipped, 0.5, 3.0 / 60);
}

}  // namespace
}  // namespace quillory
