/*
 * Checks loading by name: when the new scene takes over, what survives and what a failed load
 * leaves behind. The engine asks a scene source to prepare a scene, and gets back either a failure
 * or a function that fills the new scene. The fixture loads "A" first, so each test starts from a
 * running scene. Between frames a load happens at once; during a frame it is put off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace qe {
namespace {

// Scenes built in code: each one makes a single root object named after the scene.
class CodeScenes : public SceneSource {
 public:
  std::map<std::string, bool, std::less<>> scenes;  // name -> whether it builds

  bool Has(std::string_view name) const override { return scenes.contains(name); }
  // A scene that can't be built is refused here, before there is a new scene to fill. Names not in
  // the map make at() throw, so Has has to be asked first.
  Result<std::function<void(Scene&)>> Prepare(std::string_view name) override {
    if (!scenes.at(std::string(name))) return Failure{"broken on purpose"};
    // Captures nothing and takes the name from the scene, so it stays valid after the name
    // argument is gone.
    return std::function<void(Scene&)>([](Scene& scene) { scene.CreateObject(scene.Name() + "-root"); });
  }
};

// Counts into an int owned by the test, which has to outlive the component.
struct Counter : Component {
  int* destroyed;
  explicit Counter(int* d) : destroyed(d) {}
  void OnDestroy() override { ++*destroyed; }
};

class SceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source.scenes = {{"A", true}, {"B", true}, {"Broken", false}};
    engine.SetSceneSource(&source);
    ASSERT_TRUE(engine.LoadScene("A"));
  }
  // Declared before the engine, which holds a pointer to it, and so destroyed after it.
  CodeScenes source;
  Engine engine;
};

TEST_F(SceneLoadTest, LoadReplacesTheSceneButKeepsPersistentObjects) {
  int destroyed = 0;
  GameObject* kept = engine.CreateObject("kept");
  engine.DontDestroyOnLoad(kept);
  engine.ActiveScene().FindPath("A-root")->AddComponent<Counter>(&destroyed);
  std::string loaded;
  // Added after "A" was loaded, so only the load of "B" can set it.
  engine.onSceneLoaded.Add([&](Scene& s) { loaded = s.Name(); });

  engine.RunFrame();
  ASSERT_TRUE(engine.LoadScene("B"));
  EXPECT_EQ(engine.ActiveScene().Name(), "B");  // outside a frame it loads at once
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(loaded, "B");
  EXPECT_EQ(engine.Find("kept"), kept);
  EXPECT_NE(engine.Find("B-root"), nullptr);
  EXPECT_EQ(engine.Find("A-root"), nullptr);
}

TEST_F(SceneLoadTest, LoadDuringAFrameHappensAtItsEnd) {
  struct Loader : Component {
    std::string seenDuringFrame;
    void Update() override {
      GetEngine().LoadScene("B");
      seenDuringFrame = GetEngine().ActiveScene().Name();
    }
  };
  auto* loader = engine.ActiveScene().FindPath("A-root")->AddComponent<Loader>();
  Weak<Loader> weak = loader;
  engine.RunFrame();
  // The loader belonged to "A" and went with it, but only once its Update had returned.
  EXPECT_FALSE(weak);
  EXPECT_EQ(engine.ActiveScene().Name(), "B");
}

TEST_F(SceneLoadTest, AsyncLoadIsDoneAfterALaterFrame) {
  AsyncOperationPtr op;
  struct Loader : Component {
    AsyncOperationPtr* op;
    explicit Loader(AsyncOperationPtr* o) : op(o) {}
    void Update() override {
      // Starts a single load, even though Update can run again on the next frame.
      if (!*op) *op = GetEngine().LoadSceneAsync("B");
    }
  };
  engine.ActiveScene().FindPath("A-root")->AddComponent<Loader>(&op);
  engine.RunFrame();
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine.ActiveScene().Name(), "A");
  engine.RunFrame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(engine.ActiveScene().Name(), "B");
}

TEST_F(SceneLoadTest, UnknownOrBrokenScenesLeaveTheCurrentSceneRunning) {
  LogCapture log;
  EXPECT_FALSE(engine.LoadScene("Nowhere"));
  // An unknown scene gives a null pointer, not an operation that never finishes.
  EXPECT_EQ(engine.LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded: there is no such scene"));

  const Status broken = engine.LoadScene("Broken");  // loads at once, outside a frame: the refusal comes back
  EXPECT_FALSE(broken);
  EXPECT_EQ(broken.Message(), "broken on purpose");
  EXPECT_EQ(engine.ActiveScene().Name(), "A");
  // The refusal came before anything of "A" was torn down.
  EXPECT_NE(engine.Find("A-root"), nullptr);
  EXPECT_TRUE(log.Contains("Scene 'Broken' couldn't be loaded: broken on purpose"));
}

}  // namespace
}  // namespace qe
