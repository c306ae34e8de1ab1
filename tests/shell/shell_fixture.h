// The shell's scenes in code: empty scene documents of the given names for a test to fill, the first
// of them loaded, the scene transition's template from the game's assets, clips made in code on the
// silent audio back end, and preferences in a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "shell/scene_transition.h"
#include "support/frame_stepping.h"

namespace StageUtils::testing {

class ShellSceneTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  explicit ShellSceneTest(std::initializer_list<const char*> scenes) : FrameStepping(engine) {
    std::filesystem::create_directories(root / "scenes");
    for (const char* name : scenes)
      qe::testing::WriteFile(root / "scenes" / (std::string(name) + ".json"), R"({"format": 1, "objects": []})");
    qe::RegisterEngineTypes(registry);
    registry.Register<OriginColorToFade, SceneTransition>();
    documents.AddAssetFolder(root.Path());
    documents.AddAssetFolder(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets");
    engine.SetSceneSource(&documents);
    EXPECT_TRUE(engine.LoadScene(*scenes.begin()));
  }

  void AddClip(const std::string& name, double seconds) {
    engine.System<qe::ClipLibrary>().Add(qe::testing::ToneClip(name, seconds));
  }
  qe::AudioClipRef Clip(const std::string& name) { return engine.System<qe::ClipLibrary>().Get(name); }
  // Every clip started so far, in order.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const qe::AudioRequest& request : dynamic_cast<const qe::SilentAudioBackend&>(audio.Backend()).Requests())
      if (request.action == qe::AudioRequest::Action::Play) names.push_back(request.clip);
    return names;
  }
  void ClearPlayed() { dynamic_cast<qe::SilentAudioBackend&>(audio.Backend()).ClearRequests(); }
  std::string ActiveScene() { return engine.ActiveScene().Name(); }
  // Runs until `scene` is the active scene, for at most `limit` seconds; the time it came.
  double TimeOfScene(const std::string& scene, double limit = 5) {
    return TimeWhen([&] { return ActiveScene() == scene; }, limit);
  }

  // The registry and the documents outlive the engine and what it built from them.
  SoundManager::Audio::testing::CleanAudioStatics clean;
  qe::testing::TempFolder root;
  SoundManager::Audio::testing::ChosenDataFolder chosen{root / "data"};
  qe::ComponentRegistry registry;
  qe::DocumentSceneSource documents{registry};
  qe::Engine engine;
  qe::AudioSystem& audio = engine.System<qe::AudioSystem>();
};

}  // namespace StageUtils::testing
