// Every scene document the game ships loads without a complaint and runs a few seconds, and every
// prefab document it ships is accepted. The fixture scenes load as well once the fixtures are added,
// and only then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "audio/audio_fixture.h"
#include "engine/core/log.h"
#include "engine/document/document_json.h"
#include "engine/scene/engine.h"
#include "fixtures/fixtures.h"

namespace quillory {
namespace {

std::filesystem::path AssetsFolder() { return std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets"; }

std::filesystem::path FixtureScenesFolder() {
  return std::filesystem::path(QUILLORY_SOURCE_DIR) / "tests" / "fixtures" / "assets" / "scenes";
}

std::vector<std::string> DocumentsIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ShippedDocuments(const char* kind) { return DocumentsIn(AssetsFolder() / kind); }

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The lines the game writes as a trace of what it does (the right shelf logs each hide, the intro
// the device's language, a new audio player that it makes its object, the main menu the wait before
// its first voice, a puzzle board the name of its living picture's skeleton, the shelf scene the
// length of its list), which are no complaint.
bool IsTrace(const std::string& line) {
  return line.starts_with("shelf HideShelf ") || line.starts_with("device language: ") || line == "AUDIO NOT FOUND" ||
         line == "1Sec" || line == "0.1Sec" || line.starts_with("shelfItems.count: ") ||
         (line.ends_with("-skeleton_SkeletonData") && line.find(' ') == std::string::npos);
}

std::vector<std::string> Complaints(const qe::LogCapture& log) {
  std::vector<std::string> lines = log.Lines();
  std::erase_if(lines, IsTrace);
  return lines;
}

// Loads `scene`, runs it for three seconds and expects nothing in the log but traces.
void LoadsAndRunsQuietly(qe::Engine& engine, const qe::LogCapture& log, const std::string& scene) {
  const qe::Status loaded = engine.LoadScene(scene);
  ASSERT_TRUE(loaded) << loaded.Message();
  ASSERT_EQ(engine.ActiveScene().Name(), scene);
  engine.RunFor(3);
  const std::vector<std::string> complaints = Complaints(log);
  EXPECT_TRUE(complaints.empty()) << complaints.front();
}

class ShippedSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSceneTest, LoadsAndRuns) {
  const qe::testing::TempFolder data;  // the start-up scene writes preferences
  const StageUtils::SoundManager::Audio::testing::ChosenDataFolder chosen(data.Path());
  qe::LogCapture log;
  qe::Engine engine;
  GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
  LoadsAndRunsQuietly(engine, log, GetParam());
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

// Every component a document places or overrides, as "Type" and "Type.field" for each field it sets.
void CollectComponentNames(const qe::Json& node, std::set<std::string>& names) {
  if (node.is_array()) {
    for (const qe::Json& element : node) CollectComponentNames(element, names);
    return;
  }
  if (!node.is_object()) return;
  for (const char* list : {"components", "overrides"}) {
    if (!node.contains(list)) continue;
    for (const qe::Json& component : node[list]) {
      const std::string type = component.value("type", "");
      names.insert(type);
      for (const auto& [key, value] : component.items())
        if (key != "type" && key != "enabled" && key != "object") names.insert(type + "." + key);
    }
  }
  for (const char* nested : {"objects", "root", "children"})
    if (node.contains(nested)) CollectComponentNames(node[nested], names);
}

// What the loads above imply, said name by name: the game's registry knows every type and field that
// a shipped scene or prefab names, so a type that stops declaring a field shows here by its name.
TEST(ShippedDocumentsTest, EveryComponentTypeAndFieldTheyNameIsRegistered) {
  qe::Engine engine;
  GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
  const qe::ComponentRegistry& registry = services.Registry();
  std::set<std::string> names;
  for (const char* kind : {"scenes", "prefabs"})
    for (const std::string& document : ShippedDocuments(kind))
      CollectComponentNames(qe::Json::parse(std::ifstream(AssetsFolder() / kind / (document + ".json"))), names);
  ASSERT_TRUE(names.contains("GameSortColorsSeaSlot.slotHolder"));  // the walk reaches the biome templates
  for (const std::string& name : names) {
    const std::size_t dot = name.find('.');
    const qe::TypeDecl* type = registry.FindComponent(name.substr(0, dot));
    ASSERT_NE(type, nullptr) << name;
    if (dot != std::string::npos) {
      EXPECT_NE(registry.FindField(*type, name.substr(dot + 1)), nullptr) << name;
    }
  }
}

class FixtureSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FixtureSceneTest, LoadsAndRunsWithTheFixturesAndIsUnknownWithout) {
  qe::LogCapture log;
  {
    qe::Engine engine;
    GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
    EXPECT_FALSE(engine.SceneExists(GetParam()));
  }
  qe::Engine engine;
  GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
  AddFixtures(services);
  LoadsAndRunsQuietly(engine, log, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureSceneTest, ::testing::ValuesIn(DocumentsIn(FixtureScenesFolder())), TestName);

TEST(GameServicesTest, TheGameRegistersNoFixtureComponent) {
  qe::Engine engine;
  GameServices services(engine, AssetsFolder(), DefaultSoundsFolder());
  for (const char* fixture : {"DemoBob", "DemoHop", "DemoSoundButton", "DemoDraggable", "FixtureSlot"})
    EXPECT_EQ(services.Registry().FindComponent(fixture), nullptr) << fixture;
  AddFixtures(services);
  EXPECT_NE(services.Registry().FindComponent("FixtureSlot"), nullptr);
}

}  // namespace
}  // namespace quillory
