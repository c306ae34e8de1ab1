// What the document tests share: a component with a field of every kind, a registry with the engine's
// types and the test's, a source reading the fixture folder and a scratch folder, and a few sprites.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/document/document_scene_source.h"
#include "engine/document/engine_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/graphic.h"

namespace qe::document_test {

// Registered under the same names in the same order, which is how the message for an unknown mood
// lists them.
enum class Mood { Calm, Happy, Sleepy };

// A record, not a component: it is read as a nested object inside Probe's list of spots, which
// puts a reference, marker, inside a list item.
struct Spot {
  Vec2 at;
  std::string label;
  Weak<Transform> marker;
};

// Every kind of field, and what Awake saw of them.
class Probe : public Component {
 public:
  Probe() { ++constructed; }
  // Counts default constructions across all engines, which lets a test prove that a refused
  // document built no probe. DocumentTest sets it back to 0 for each test.
  inline static int constructed = 0;

  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Vec2 offset;
  Vec3 point;
  Color tint;
  Mood mood = Mood::Calm;
  std::vector<int> numbers;
  std::vector<Vec2> path;
  std::map<std::string, Color> palette;
  std::vector<Spot> spots;
  Weak<GameObject> target;
  Weak<Transform> anchor;
  Weak<SpriteRenderer> renderer;
  Weak<Graphic> graphic;
  PrefabRef spawn;
  SpriteRef icon;
  std::vector<SpriteRef> frames;

  int Secret() const { return secret_; }

  int awakeCalls = 0;
  int updates = 0;
  // Starts at -1 so that an Awake that never ran differs from one that saw a count of 0.
  int countSeenInAwake = -1;
  bool targetSeenInAwake = false;

 protected:
  // Records the fields as they stand at this moment, so a test can tell that values and references
  // were filled in before Awake and not after it.
  void Awake() override {
    ++awakeCalls;
    countSeenInAwake = count;
    targetSeenInAwake = static_cast<bool>(target);
  }
  void Update() override { ++updates; }

 private:
  // Declares its fields itself, the private one included.
  friend class qe::ComponentRegistry;
  // The friend declaration lets the registry call this private function, and being a member it may
  // name secret_. A field added to Probe can be read from documents only once it is declared here
  // too.
  static void Describe(Fields<Probe>& fields) {
    fields.Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("point", &Probe::point)
        .Field("tint", &Probe::tint)
        .Field("mood", &Probe::mood)
        .Field("numbers", &Probe::numbers)
        .Field("path", &Probe::path)
        .Field("palette", &Probe::palette)
        .Field("spots", &Probe::spots)
        .Field("target", &Probe::target)
        .Field("anchor", &Probe::anchor)
        .Field("renderer", &Probe::renderer)
        .Field("graphic", &Probe::graphic)
        .Field("spawn", &Probe::spawn)
        .Field("icon", &Probe::icon)
        .Field("frames", &Probe::frames)
        .Field("secret", &Probe::secret_);
  }
  int secret_ = 0;
};

// Probe needs no chain of Field calls because its Describe declares them. Call this once per
// registry: registering a type or name again throws.
inline void RegisterTestTypes(ComponentRegistry& registry) {
  registry.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Sleepy", Mood::Sleepy}});
  registry.Record<Spot>("Spot").Field("at", &Spot::at).Field("label", &Spot::label).Field("marker", &Spot::marker);
  registry.Register<Probe>("Probe");
}

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp replaces the XXXXXX inside this string with a unique suffix, so the buffer must be
    // writable and path_ is taken after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillory-documents-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "can't make a scratch folder";
    path_ = pattern;
  }
  ~ScratchFolder() {
    // The overload with an error code reports a failed removal there instead of throwing, which
    // inside a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Wires registry, source and engine together. GoogleTest builds a new fixture for each test, so
// types, resolvers and files added by one test don't reach the next.
class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest() {
    RegisterEngineTypes(registry);
    RegisterTestTypes(registry);
    for (const char* name : {"balloon-red", "balloon-blue", "string", "star", "button-next"}) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = name;
      sprites.emplace(name, sprite);
    }
    // Both folders serve one source, so a scene written by a test can use a prefab from the
    // fixtures.
    source.AddAssetFolder(FixtureFolder());
    source.AddAssetFolder(scratch.Path());
    // A null result for an unknown name is what leads to the "no asset named" message.
    source.SetAssetResolver<Sprite>([this](std::string_view name) -> SpriteRef {
      auto it = sprites.find(name);
      return it == sprites.end() ? nullptr : it->second;
    });
    engine.SetSceneSource(&source);
    // The counter is static and would otherwise carry over from the test before.
    Probe::constructed = 0;
  }

  static std::filesystem::path FixtureFolder() {
    return std::filesystem::path(QUILLORY_SOURCE_DIR) / "tests" / "engine" / "document" / "fixtures";
  }
  // The name messages give a document: "<folder>/scenes/Demo.json".
  static std::string FileName(const std::filesystem::path& folder, const char* kind, const std::string& name) {
    return (folder / kind / (name + ".json")).generic_string();
  }
  // Writes `scenes/NAME.json` or `prefabs/NAME.json` into the scratch folder.
  void Write(const char* kind, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(scratch.Path() / kind);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it. Writing the same name again replaces the text.
    std::ofstream(scratch.Path() / kind / (name + ".json")) << text;
  }
  // A refusal fails the test with its message but still returns, giving an empty reference, for
  // which Instantiate returns null.
  PrefabRef LoadPrefab(const std::string& name) {
    auto prefab = source.LoadPrefab(name);
    EXPECT_TRUE(prefab) << prefab.Message();
    return prefab.ValueOr({});
  }
  GameObject* Find(std::string_view path) { return engine.ActiveScene().FindPath(path); }
  // Null when no object lies at the path, so check the result before using it.
  template <class T>
  T* Get(std::string_view path) {
    GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // Members are destroyed in reverse order: the engine goes before the source it was given, the
  // source before its registry, and the scratch folder last.
  ScratchFolder scratch;
  // The transparent std::less<> lets the resolver look up a string_view without building a string.
  std::map<std::string, SpriteRef, std::less<>> sprites;
  ComponentRegistry registry;
  DocumentSceneSource source{registry};
  Engine engine;
};

}  // namespace qe::document_test
