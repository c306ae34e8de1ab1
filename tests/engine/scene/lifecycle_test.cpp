/*
 * Checks when the engine calls a component's lifecycle hooks and when destroyed objects really go.
 * Recorder components write a line for each hook into a journal shared by the fixture, and Take
 * empties it, so an expectation covers just the calls since the previous Take. Waking and enabling
 * happen at once, starting waits for a frame, and destruction during a frame waits for its end.
 * Tests act in the middle of a frame through the recorders' onUpdate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace qe {
namespace {

// Writes "<name>.<hook>" into a shared journal for every lifecycle call; hooks can run extra actions.
class Recorder : public Component {
 public:
  // Keeps a reference to the journal, which therefore has to outlive the component.
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  // Runs after the "update" line is written, so whatever the action causes comes later in the
  // journal.
  std::function<void()> onUpdate;
  std::function<void()> onStart;

 protected:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override {
    Note("start");
    if (onStart) onStart();
  }
  void Update() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  Recorder* Add(GameObject* object, const std::string& name) { return object->AddComponent<Recorder>(journal, name); }
  // Leaves an empty journal behind, so lines never carry over to the next expectation.
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
};

// Start runs once, just before the first update. Destroying between frames takes effect at once,
// with no further frame needed.
TEST_F(LifecycleTest, RunsTheHooksInTheirOrder) {
  GameObject* object = engine.CreateObject("a");
  Add(object, "a");
  EXPECT_EQ(Take(), (Journal{"a.awake", "a.enable"}));
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Journal{"a.start", "a.update", "a.late", "a.update", "a.late"}));
  engine.RunFrame();
  Take();
  engine.Destroy(object);
  EXPECT_EQ(Take(), (Journal{"a.disable", "a.destroy"}));
}

// Nothing runs on a component added under an inactive parent, not even Awake, until the whole
// chain of parents is active.
TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* parent = engine.CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = engine.CreateObject("child", &parent->GetTransform());
  Recorder* recorder = Add(child, "c");
  engine.RunFrame();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->ActiveInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"c.awake", "c.enable"}));
  parent->SetActive(false);
  EXPECT_EQ(Take(), (Journal{"c.disable"}));
  // Disabling it while its object is inactive writes no second "disable".
  recorder->SetEnabled(false);
  parent->SetActive(true);
  EXPECT_TRUE(Take().empty());  // awoken already, and disabled
  recorder->SetEnabled(true);
  engine.RunFrame();
  // Start comes only now, because no frame ran during the earlier time it was enabled.
  EXPECT_EQ(Take(), (Journal{"c.enable", "c.start", "c.update", "c.late"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStarted) {
  GameObject* object = engine.CreateObject("a");
  auto* r = object->AddComponent<Recorder>(journal, "a");
  r->SetEnabled(false);
  engine.RunFrame();
  // AddComponent has already woken and enabled it; the frame itself adds nothing, as a disabled
  // component gets neither Start nor updates.
  EXPECT_EQ(Take(), (Journal{"a.awake", "a.enable", "a.disable"}));
}

// The new object wakes within the spawner's update but gets no update or late call in that frame.
// In the next one its start comes before the updates, even that of the older spawner.
TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartOnTheNextFrame) {
  GameObject* spawner = engine.CreateObject("spawner");
  Recorder* r = Add(spawner, "s");
  r->onUpdate = [&] {
    if (engine.Time().frameCount == 1) Add(engine.CreateObject("late"), "n");
  };
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"s.awake", "s.enable", "s.start", "s.update", "n.awake", "n.enable", "s.late"}));
  engine.RunFrame();
  EXPECT_EQ(Take(), (Journal{"n.start", "s.update", "n.update", "s.late", "n.late"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
  GameObject* a = engine.CreateObject("a");
  GameObject* b = engine.CreateObject("b");
  GameObject* bChild = engine.CreateObject("b-child", &b->GetTransform());
  Recorder* ra = Add(a, "a");
  Add(b, "b");
  Add(bChild, "bc");
  engine.RunFrame();
  Take();

  // Weak references turn false once their target is gone, which makes them fit to test after the
  // destruction, when b itself would dangle.
  Weak<GameObject> weakB = b;
  Weak<Transform> weakChildTransform = &bChild->GetTransform();
  // a was created before b, so b hasn't updated yet when it is destroyed. Its child becomes
  // pending along with it.
  ra->onUpdate = [&] {
    engine.Destroy(b);
    EXPECT_TRUE(weakB);  // still there during the frame
    EXPECT_TRUE(b->IsDestroyPending());
    EXPECT_TRUE(bChild->IsDestroyPending());
  };
  engine.RunFrame();
  // b and its child skip this frame's updates once destroyed, then go at the end of the frame.
  EXPECT_EQ(Take(), (Journal{"a.update", "a.late", "bc.disable", "bc.destroy", "b.disable", "b.destroy"}));
  EXPECT_FALSE(weakB);
  EXPECT_FALSE(weakChildTransform);
  EXPECT_EQ(engine.ActiveScene().RootObjects().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingTheUpdatingObjectItselfAndOthersWhileIterating) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 5; ++i) {
    objects.push_back(engine.CreateObject("o" + std::to_string(i)));
    Recorder* r = Add(objects.back(), std::to_string(i));
    // i is captured by value, since the loop variable is gone when the frame runs; objects is
    // complete by then.
    r->onUpdate = [&, i] {
      engine.Destroy(objects[static_cast<std::size_t>(i)]);
      if (i + 2 < 5) engine.Destroy(objects[static_cast<std::size_t>(i + 2)]);
    };
  }
  engine.RunFrame();
  Journal updates;
  for (const auto& line : Take())
    if (line.ends_with(".update")) updates.push_back(line);
  // 0 destroys itself and 2, and 1 destroys itself and 3, so 2 and 3 never update. 4 still does,
  // because 2 would have been the one to destroy it.
  EXPECT_EQ(updates, (Journal{"0.update", "1.update", "4.update"}));
  EXPECT_TRUE(engine.ActiveScene().RootObjects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* object = engine.CreateObject("a");
  Recorder* r = Add(object, "a");
  Weak<Recorder> weak = r;
  engine.RunFrame();
  Take();
  r->onUpdate = [&] { engine.Destroy(r); };
  engine.RunFrame();
  // Once destroyed it gets no more calls of the frame but the last two.
  EXPECT_EQ(Take(), (Journal{"a.update", "a.disable", "a.destroy"}));
  EXPECT_FALSE(weak);
  EXPECT_TRUE(object->Components().empty());
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, OnDestroyMayDestroyMore) {
  GameObject* a = engine.CreateObject("a");
  GameObject* b = engine.CreateObject("b");
  // Its OnDestroy asks for another destruction while the engine is already destroying objects.
  struct Chain : Component {
    GameObject* next = nullptr;
    void OnDestroy() override { GetEngine().Destroy(next); }
  };
  a->AddComponent<Chain>()->next = b;
  engine.RunFrame();
  a->AddComponent<Recorder>(journal, "a")->onUpdate = [&] { engine.Destroy(a); };
  engine.RunFrame();
  // b went in the same frame as a: a request made during the destruction is carried out too, not
  // left for the next frame.
  EXPECT_TRUE(engine.ActiveScene().RootObjects().empty());
}

}  // namespace
}  // namespace qe
