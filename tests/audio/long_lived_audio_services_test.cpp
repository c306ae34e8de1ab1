// The services made before the first scene: their objects, kept across loads, and the settings
// written in their stored form on a fresh data folder.
#include "audio/long_lived_audio_services.h"

#include <gtest/gtest.h>

#include "audio/stored_value.h"
#include "audio_fixture.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/scene/engine.h"
#include "engine/storage/temp_folder.h"

namespace StageUtils::SoundManager::Audio::testing {
namespace {

// The registry and the documents outlive the engine and what it built from them.
class LongLivedAudioServicesTest : public ::testing::Test {
 protected:
  // Builds the scene source before any test body runs. The scene written here has no objects, so
  // whatever is found after loading it was carried over from before. The repository's own assets
  // are added as a second folder, next to the temporary one.
  LongLivedAudioServicesTest() {
    std::filesystem::create_directories(root / "scenes");
    qe::testing::WriteFile(root / "scenes" / "Empty.json", R"({"format": 1, "objects": []})");
    qe::RegisterEngineTypes(registry);
    registry.Register<OriginColorToFade, SceneTransition>();
    documents.AddAssetFolder(root.Path());
    documents.AddAssetFolder(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets");
    engine.SetSceneSource(&documents);
  }

  // Being found by name is not enough, since an object of the loaded scene would be found too. The
  // object must belong to the engine's persistent scene, which is compared by address.
  bool KeptObject(const char* name) {
    qe::GameObject* object = engine.Find(name);
    return object && &object->GetScene() == &engine.PersistentScene();
  }

  // Members are made in this order and destroyed in reverse. The temporary folder must exist
  // before the data folder path is derived from it, and the data folder must be chosen before the
  // engine is made.
  CleanAudioStatics clean;
  qe::testing::TempFolder root;
  const std::filesystem::path dataFolder = root / "data";
  ChosenDataFolder chosen{dataFolder};
  qe::ComponentRegistry registry;
  qe::DocumentSceneSource documents{registry};
  qe::Engine engine;
};

TEST_F(LongLivedAudioServicesTest, EachServiceIsOnItsObjectKeptAcrossLoads) {
  CreateLongLivedAudioServices(engine);
  // The load comes before the first frame, so the services have to survive it even though no frame
  // has run on them yet.
  ASSERT_TRUE(engine.LoadScene("Empty"));
  engine.RunFrame();
  for (const char* name :
       {"[Audio Manager]", "AUDIO", "[Scene Transition Controller]", "[Background Music Controller]"})
    EXPECT_TRUE(KeptObject(name)) << name;
  ASSERT_TRUE(AudioManager::audioController);
  // Both must point at the same player; with two players, volume and mute settings made through
  // one would not reach the other.
  EXPECT_EQ(BackgroundMusic::iMusicPlayer.Get(), AudioManager::audioController.Get());
  EXPECT_NE(SceneTransition::_instance(), nullptr);
}

TEST_F(LongLivedAudioServicesTest, AFreshDataFolderGetsTheFourSettingsOnTheFirstFrame) {
  CreateLongLivedAudioServices(engine);
  engine.RunFrame();
  // A second Preferences reads the folder afresh, so this sees what reached the disk and not what
  // the engine holds in memory.
  const qe::Preferences onDisk(dataFolder);
  // The keys are spelled out instead of taken from the constants, so changing a constant makes the
  // test fail rather than silently orphan settings that are already stored.
  EXPECT_EQ(onDisk.GetString("SoundManager.Audio.AudioController.soundEnabled"), EncodeStoredValue(true));
  EXPECT_EQ(onDisk.GetString("SoundManager.Audio.AudioController.musicEnabled"), EncodeStoredValue(true));
  EXPECT_EQ(onDisk.GetString("SoundManager.Audio.AudioController.soundVolume"), EncodeStoredValue(1.0f));
  EXPECT_EQ(onDisk.GetString("SoundManager.Audio.AudioController.musicVolume"), EncodeStoredValue(1.0f));
}

TEST_F(LongLivedAudioServicesTest, CallingItAgainMakesNothingNew) {
  CreateLongLivedAudioServices(engine);
  const AudioController* player = AudioManager::audioController.Get();
  const SceneTransition* transition = SceneTransition::_instance();
  CreateLongLivedAudioServices(engine);
  EXPECT_EQ(AudioManager::audioController.Get(), player);
  EXPECT_EQ(SceneTransition::_instance(), transition);
  // The pointers above could stay the same while a duplicate component sits beside the first, so
  // the components themselves are counted.
  EXPECT_EQ(engine.FindObjectsOfType<BackgroundMusic>().size(), 1u);
}

}  // namespace
}  // namespace StageUtils::SoundManager::Audio::testing
