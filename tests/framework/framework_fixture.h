// A game scene in code for the framework's tests: an engine on the virtual clock (1/100 s a frame)
// with a 1920 × 1080 screen and the default camera, the audio player on the silent back end,
// preferences and prefab documents in a scratch folder, and a shelf that records what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/framework_types.h"
#include "framework/shelf/base_shelf.h"
#include "support/frame_stepping.h"

namespace QuilloryApp::testing {

namespace audio = StageUtils::SoundManager::Audio;

// A plain shelf that remembers every AlignCurrentItems call.
class RecordingShelf : public Shelf::BaseShelf {
 public:
  struct Align {
    bool withAnimation, isItemReturn, atOnce;
    double time;
  };
  std::vector<Align> aligns;
  void AlignCurrentItems(bool withAnimation, bool isItemReturn, bool atOnce) override {
    aligns.push_back({withAnimation, isItemReturn, atOnce, GetEngine().Time().time});
  }
  void SetItems(const Shelf::ItemList& items) override {
    BaseShelf::SetItems(items);
    currentItems = items;
  }
  int Returns() const {
    int n = 0;
    for (const Align& a : aligns) n += a.withAnimation && a.isItemReturn && a.atOnce;
    return n;
  }
};

class FrameworkTest : public ::testing::Test, protected qe::testing::FrameStepping {
 protected:
  static constexpr double kStep = 0.01;

  FrameworkTest() : FrameStepping(engine) {
    qe::Camera::Main(engine);
    qe::RegisterEngineTypes(registry);
    registry.Register<FrameworkTypes>();
    documents.AddAssetFolder(root.Path());
    std::filesystem::create_directories(root.Path() / "prefabs");
    engine.CreateObject("[Audio Manager]")->AddComponent<audio::AudioManager>();
  }

  qe::AudioClipRef AddClip(const std::string& name, double seconds = 0.3) {
    engine.System<qe::ClipLibrary>().Add(qe::testing::ToneClip(name, seconds));
    return engine.System<qe::ClipLibrary>().Get(name);
  }
  // Whether the silent back end is playing a clip of that name now.
  bool Sounding(const std::string& clip) const {
    const auto& silent = dynamic_cast<const qe::SilentAudioBackend&>(sounds.Backend());
    for (const qe::SilentVoice& voice : silent.Voices())
      if (voice.clip->Name() == clip) return true;
    return false;
  }
  // A prefab whose root is an empty object named `name`.
  qe::PrefabRef EmptyPrefab(const std::string& name) {
    std::ofstream(root.Path() / "prefabs" / (name + ".json"))
        << R"({"format": 1, "root": {"name": ")" << name << R"("}})";
    auto prefab = documents.LoadPrefab(name);
    EXPECT_TRUE(prefab) << prefab.Message();
    return prefab.ValueOr({});
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (const qe::GameObject* object : engine.ActiveScene().AllObjects())
      n += object->Name() == name && !object->IsDestroyPending();
    return n;
  }
  // An object with a box collider of `size` (and a sprite of that size) at `position`.
  qe::GameObject& Box(const std::string& name, qe::Vec3 position, qe::Vec2 size, qe::Transform* parent = nullptr) {
    qe::GameObject* object = engine.CreateObject(name, parent);
    object->GetTransform().SetPosition(position);
    object->AddComponent<qe::BoxCollider2D>()->size = size;
    object->AddComponent<qe::SpriteRenderer>()->sprite = qe::MakeSprite(name, size);
    return *object;
  }
  qe::Vec2 ScreenOf(qe::Vec3 world) { return qe::Camera::Main(engine).WorldToScreenPoint(world); }
  qe::InputSystem& Input() { return engine.System<qe::InputSystem>(); }
  // The finger at world points, each step followed by a frame.
  void Press(qe::Vec3 world) {
    Input().InjectPointerDown(ScreenOf(world));
    engine.RunFrame();
  }
  // Drags the finger to `world` and keeps it there for `seconds`.
  void DragTo(qe::Vec3 world, double seconds = 0.4) {
    const double start = Now();
    while (Now() < start + seconds) {
      Input().InjectPointerMove(ScreenOf(world));
      engine.RunFrame();
    }
  }
  void Release(qe::Vec3 world) {
    Input().InjectPointerUp(ScreenOf(world));
    engine.RunFrame();
  }

  audio::testing::CleanAudioStatics clean;
  qe::testing::TempFolder root;
  audio::testing::ChosenDataFolder chosen{root.Path() / "data"};
  qe::Engine engine{std::make_unique<qe::VirtualClock>(kStep)};
  qe::AudioSystem& sounds = engine.System<qe::AudioSystem>();
  qe::ComponentRegistry registry;
  qe::DocumentSceneSource documents{registry};
};

inline void ExpectNear(qe::Color actual, qe::Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

}  // namespace QuilloryApp::testing
