// The engine's store: opened on the data folder, written once at the end of each frame that changed it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/chosen_data_folder.h"
#include "temp_folder.h"

namespace qe {
namespace {

using testing::ChosenDataFolder;
using testing::TempFolder;
using testing::WriteFile;

class EveryUpdate : public Component {
 public:
  // The action runs inside the engine's frame, which lets a test change preferences in the middle
  // of an update.
  explicit EveryUpdate(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  void Update() override { action_(); }

 private:
  std::function<void()> action_;
};

class EnginePreferencesTest : public ::testing::Test {
 protected:
  // What a restarted game would read now.
  Preferences OnDisk() const { return Preferences(data); }

  // Members are built in this order and destroyed in reverse: the folder is chosen before the
  // engine opens its store, and it outlives the engine, whose shutdown may still write.
  TempFolder root;
  const std::filesystem::path data = root / "data";
  ChosenDataFolder chosen{data};  // before the engine opens its store
  Engine engine;
  Preferences& prefs = engine.System<Preferences>();
};

TEST_F(EnginePreferencesTest, OpensTheDataFolder) {
  EXPECT_EQ(prefs.Folder(), data);
  EXPECT_EQ(prefs.File(), data / "prefs.json");
  EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(EnginePreferencesTest, TheChangesOfAFrameAreWrittenOnceByItsEnd) {
  int frame = 0;
  engine.CreateObject("writer")->AddComponent<EveryUpdate>([&] {
    // The first frame changes nothing and must not write. The second makes four changes, which end
    // up in one write holding the last score, 2.
    if (++frame != 2) return;
    engine.System<Preferences>().SetInt("score", 1);
    engine.System<Preferences>().SetFloat("volume", 0.25f);
    engine.System<Preferences>().SetString("name", "Mia");
    engine.System<Preferences>().SetInt("score", 2);
  });
  engine.RunFrame();
  EXPECT_EQ(prefs.WriteCount(), 0);
  engine.RunFrame();
  EXPECT_EQ(prefs.WriteCount(), 1);
  const Preferences disk = OnDisk();
  EXPECT_EQ(disk.GetInt("score"), 2);
  EXPECT_EQ(disk.GetFloat("volume"), 0.25f);
  EXPECT_EQ(disk.GetString("name"), "Mia");
  engine.RunFrames(3);
  EXPECT_EQ(prefs.WriteCount(), 1);
}

TEST_F(EnginePreferencesTest, ChangesBetweenFramesGoWithTheNextFrame) {
  prefs.SetInt("a", 1);
  prefs.DeleteKey("a");
  prefs.SetInt("b", 2);
  // Setting a value changes memory alone; the disk follows at the end of the next frame.
  EXPECT_FALSE(OnDisk().HasKey("b"));
  engine.RunFrame();
  EXPECT_EQ(prefs.WriteCount(), 1);
  EXPECT_FALSE(OnDisk().HasKey("a"));
  EXPECT_EQ(OnDisk().GetInt("b"), 2);
}

TEST_F(EnginePreferencesTest, GoingToTheBackgroundWritesAtOnce) {
  prefs.SetInt("stars", 3);
  engine.SetApplicationPaused(true);
  EXPECT_EQ(prefs.WriteCount(), 1);
  EXPECT_EQ(OnDisk().GetInt("stars"), 3);
  engine.SetApplicationPaused(false);
  // The pause has already written the change, so this frame finds nothing left to save.
  engine.RunFrame();
  EXPECT_EQ(prefs.WriteCount(), 1);
}

TEST_F(EnginePreferencesTest, AStoppedEngineWritesWhatIsLeft) {
  {
    // This second engine opens the same chosen folder, and leaving the scope without running a
    // frame makes its shutdown do the write.
    Engine other;
    other.System<Preferences>().SetString("last", "yes");
  }
  EXPECT_EQ(OnDisk().GetString("last"), "yes");
}

TEST_F(EnginePreferencesTest, AFailedWriteIsNotRepeatedEveryFrameButAtTheNextChange) {
  LogCapture log;
  // A directory under the temporary file's name makes the write fail.
  std::filesystem::create_directory(data / "prefs.json.tmp");
  prefs.SetInt("a", 1);
  engine.RunFrames(5);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("couldn't save"));
  std::filesystem::remove(data / "prefs.json.tmp");
  // Removing the obstacle is not a change, so nothing is retried here. Setting "b" triggers the
  // next write, which carries the kept "a" along.
  engine.RunFrames(2);
  EXPECT_FALSE(OnDisk().HasKey("a"));
  prefs.SetInt("b", 2);
  engine.RunFrame();
  EXPECT_EQ(prefs.WriteCount(), 1);
  EXPECT_EQ(OnDisk().GetInt("a"), 1);
}

}  // namespace
}  // namespace qe
