// Every scene document the game ships loads without a complaint and runs a few seconds, and every
// prefab document it ships is accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace quillory {
namespace {

std::filesystem::path AssetsFolder() { return std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets"; }

std::vector<std::string> ShippedDocuments(const char* kind) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder() / kind))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The lines the game writes as a trace of what it does (the right shelf logs each hide), which are
// no complaint.
bool IsTrace(const std::string& line) { return line.starts_with("shelf HideShelf "); }

std::vector<std::string> Complaints(const qe::LogCapture& log) {
  std::vector<std::string> lines = log.Lines();
  std::erase_if(lines, IsTrace);
  return lines;
}

class ShippedSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSceneTest, LoadsAndRuns) {
  qe::LogCapture log;
  qe::Engine engine;
  GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
  const qe::Status loaded = engine.LoadScene(GetParam());
  ASSERT_TRUE(loaded) << loaded.Message();
  ASSERT_EQ(engine.ActiveScene().Name(), GetParam());
  engine.RunFor(3);
  const std::vector<std::string> complaints = Complaints(log);
  EXPECT_TRUE(complaints.empty()) << complaints.front();
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedSceneTest, ::testing::ValuesIn(ShippedDocuments("scenes")), TestName);

class ShippedPrefabTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedPrefabTest, IsAccepted) {
  qe::Engine engine;
  GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
  const auto prefab = services.Documents().LoadPrefab(GetParam());
  EXPECT_TRUE(prefab) << prefab.Message();
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedPrefabTest, ::testing::ValuesIn(ShippedDocuments("prefabs")), TestName);

}  // namespace
}  // namespace quillory
