// The score half of the rating prompt: finished games add up in the preferences, across runs.
#include "parents/rate_us.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"

namespace StageUtils {
namespace {

using qe::testing::TempFolder;

constexpr const char* kScoreKey = "RateUsDialogue_Score";

// An engine whose preferences live in a folder of the test's own.
class RateUsTest : public ::testing::Test {
 protected:
  RateUsTest() { qe::SetDataFolder(folder.Path()); }
  ~RateUsTest() override {
    engine.reset();
    qe::SetDataFolder({});
  }

  std::unique_ptr<qe::Engine> NewEngine() { return std::make_unique<qe::Engine>(); }
  qe::Preferences& Prefs() { return engine->System<qe::Preferences>(); }

  TempFolder folder;
  std::unique_ptr<qe::Engine> engine = NewEngine();
};

TEST_F(RateUsTest, PointsStartAtZeroAndAddUp) {
  EXPECT_FALSE(Prefs().HasKey(kScoreKey));
  RateUs::IncreamentScore(1);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 1);
  RateUs::IncreamentScore(1);
  RateUs::IncreamentScore(3);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 5);
}

TEST_F(RateUsTest, PointsAddToWhatEarlierRunsStored) {
  RateUs::IncreamentScore(1);
  RateUs::IncreamentScore(1);
  engine->RunFrame();  // the frame's changes reach the disk
  engine.reset();      // one store per folder: the next run opens it again
  engine = NewEngine();
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 2);
  RateUs::IncreamentScore(1);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 3);
}

TEST_F(RateUsTest, AResetScoreCountsAgainFromZero) {
  Prefs().SetInt(kScoreKey, 0);  // what a request for a rating leaves
  RateUs::IncreamentScore(1);
  EXPECT_EQ(Prefs().GetInt(kScoreKey), 1);
}

TEST_F(RateUsTest, TheFirstStartedControllerIsTheInstanceAndOutlivesSceneLoads) {
  qe::GameObject* first = engine->CreateObject("[Rate Us Controller]");
  auto* controller = first->AddComponent<RateUs>();
  auto* second = engine->CreateObject("another")->AddComponent<RateUs>();
  engine->RunFrame();
  EXPECT_EQ(RateUs::instance.Get(), controller);
  EXPECT_NE(RateUs::instance.Get(), second);
  EXPECT_EQ(&first->GetScene(), &engine->PersistentScene());

  engine->Destroy(first);
  EXPECT_EQ(RateUs::instance.Get(), nullptr);
}

}  // namespace
}  // namespace StageUtils
