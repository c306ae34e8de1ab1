// The back button as the shipped sorting scenes carry it: a tap on the top-left corner and the back
// key both lead to the gallery.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "engine/input/input_system.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"

namespace quillory {
namespace {

class BackButtonInGamesTest : public ::testing::TestWithParam<bool> {
 protected:
  BackButtonInGamesTest() {
    // A gallery of its own, searched after the game's assets, for a build that has none yet.
    std::filesystem::create_directories(extra / "scenes");
    qe::testing::WriteFile(extra / "scenes" / "Gallery.json", R"({"format": 1, "objects": []})");
    services.AddAssetsFolder(extra.Path());
  }

  qe::testing::TempFolder extra;
  StageUtils::SoundManager::Audio::testing::ChosenDataFolder chosen{extra / "data"};
  qe::Engine engine;
  GameServices services{engine, std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets", DefaultSoundsFolder()};
};

TEST_P(BackButtonInGamesTest, TheTopLeftButtonAndTheBackKeyLeadToTheGallery) {
  const bool backKey = GetParam();
  ASSERT_TRUE(engine.LoadScene("GameSortColorsDesert"));
  engine.RunFor(1);  // past the back key's first 0.6 s
  auto& input = engine.System<qe::InputSystem>();
  if (backKey) {
    input.InjectBackKey();
  } else {
    input.InjectPointerDown({110, 110});
    input.InjectPointerUp({110, 110});
  }
  engine.RunFor(0.6);
  EXPECT_EQ(engine.ActiveScene().Name(), "Gallery");
}

INSTANTIATE_TEST_SUITE_P(Press, BackButtonInGamesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "Tap"; });

}  // namespace
}  // namespace quillory
