// Every scene document the game ships loads without a complaint and runs a few seconds.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_services.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace quillory {
namespace {

std::filesystem::path AssetsFolder() { return std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets"; }

std::vector<std::string> ShippedScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder() / "scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ShippedSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSceneTest, LoadsAndRuns) {
  qe::LogCapture log;
  qe::Engine engine;
  GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
  ASSERT_TRUE(engine.LoadScene(GetParam()));
  ASSERT_EQ(engine.activeScene().name(), GetParam()) << engine.lastSceneError();
  engine.RunFor(3);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedSceneTest, ::testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quillory
