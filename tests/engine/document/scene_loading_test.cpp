/*
 * Loads scenes from documents and checks what comes out: the object tree, field values,
 * references, the moment Awake runs, and which document a name leads to. Several tests share one
 * demo scene and then look objects up by path; others write a small scene into a scratch folder
 * first and load that. A scene has to be loaded before its objects are looked up, because the
 * helpers read straight from the active scene. The asynchronous test drives the engine frame by
 * frame instead, since the scene changes between frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document_test_support.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace qe::document_test {
namespace {

class SceneLoadingTest : public DocumentTest {
 protected:
  // A failed ASSERT here returns from this helper and not from the test that called it, so the
  // test carries on with whatever scene is active.
  void LoadDemo() {
    const Status loaded = engine.LoadScene("Demo");
    ASSERT_TRUE(loaded) << loaded.Message();
  }
  // The object carries more than one Probe, told apart by index: 0 is the fully filled one, 1 is
  // the disabled one whose target is null. The demo scene must be loaded first, as the result of
  // Find is dereferenced.
  Probe& Controller() { return *Find("Controller")->GetComponents<Probe>().at(0); }
};

TEST_F(SceneLoadingTest, ObjectsKeepTheirNamesTagsTransformsAndOrder) {
  LoadDemo();
  std::vector<std::string> roots;
  // ElementsAre compares positions as well as contents, so a loader that creates the right objects
  // in another order fails here.
  for (GameObject* root : engine.ActiveScene().RootObjects()) roots.push_back(root->Name());
  EXPECT_THAT(roots, ::testing::ElementsAre("Canvas", "Controller", "Sky"));

  GameObject* controller = Find("Controller");
  EXPECT_EQ(controller->Tag(), "GameController");
  EXPECT_EQ(controller->GetTransform().LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(controller->GetTransform().LocalRotation(), 45);
  EXPECT_EQ(controller->GetTransform().LocalScale(), Vec3(2, 3, 1));  // a 2D scale leaves z at 1
  EXPECT_EQ(Find("Canvas")->Tag(), "Untagged");

  std::vector<std::string> sky;
  for (Transform* child : Find("Sky")->GetTransform().Children()) sky.push_back(child->GetGameObject().Name());
  EXPECT_THAT(sky, ::testing::ElementsAre("Red", "Blue", "Cluster"));
}

TEST_F(SceneLoadingTest, FieldsOfEveryValueKindReadRight) {
  LoadDemo();
  const Probe& probe = Controller();
  EXPECT_TRUE(probe.flag);
  EXPECT_EQ(probe.count, -3);
  EXPECT_FLOAT_EQ(probe.speed, 2.5f);
  EXPECT_EQ(probe.label, "hello");
  EXPECT_EQ(probe.offset, Vec2(1, 2));
  EXPECT_EQ(probe.point, Vec3(4, 5, 6));
  EXPECT_EQ(probe.tint, Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(probe.mood, Mood::Sleepy);
  EXPECT_THAT(probe.numbers, ::testing::ElementsAre(1, 2, 3));
  EXPECT_THAT(probe.path, ::testing::ElementsAre(Vec2(0, 0), Vec2(1, 1)));
  // A std::map sorts its keys, so the order in which the colours are written does not matter,
  // unlike in the lists above.
  EXPECT_EQ(probe.palette, (std::map<std::string, Color>{{"red", Color(1, 0, 0, 1)}, {"clear", Color::Clear()}}));
  // An ASSERT, because the lines below index both entries and would read past the end of a shorter
  // list.
  ASSERT_EQ(probe.spots.size(), 2u);
  EXPECT_EQ(probe.spots[0].at, Vec2(1, 2));
  EXPECT_EQ(probe.spots[0].label, "first");
  // Compared by address: the reference inside a record must lead to the live transform in this
  // scene, not to an equal one elsewhere.
  EXPECT_EQ(probe.spots[0].marker.Get(), &Find("Sky/Red")->GetTransform());
  EXPECT_EQ(probe.spots[1].at, Vec2(0, 0));  // fields a record leaves out keep their defaults
  EXPECT_FALSE(probe.spots[1].marker.WasSet());
  EXPECT_EQ(probe.Secret(), 42);

  const auto* image = Get<Image>("Canvas/Popup/Next");
  ASSERT_NE(image, nullptr);
  // Eight hex digits are four bytes, each divided by 255, with alpha last. 0x33 is 51 and gives
  // 0.2; 0x80 is 128 and gives about 0.502, not exactly a half.
  EXPECT_EQ(image->color, Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0x80 / 255.0f));
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
  EXPECT_FALSE(image->raycastTarget);
  const auto* rect = Get<RectTransform>("Canvas/Popup");
  EXPECT_EQ(rect->anchorMax, Vec2(1, 1));
  EXPECT_EQ(rect->sizeDelta, Vec2(-20, -20));
  EXPECT_EQ(rect->pivot, Vec2(0.5f, 0.5f));  // not in the document: the component's default
  EXPECT_FLOAT_EQ(Get<CanvasGroup>("Canvas")->alpha, 0.5f);
  EXPECT_FALSE(Get<CanvasGroup>("Canvas")->interactable);
}

TEST_F(SceneLoadingTest, ReferencesAreWiredToObjectsComponentsPrefabsAndAssets) {
  LoadDemo();
  const Probe& probe = Controller();
  EXPECT_EQ(probe.target.Get(), Find("Canvas/Popup/Next"));
  EXPECT_EQ(probe.anchor.Get(), &Find("Sky/Red/String")->GetTransform());  // a path into a prefab instance
  EXPECT_EQ(probe.renderer.Get(), Get<SpriteRenderer>("Sky/Red"));
  EXPECT_EQ(probe.graphic.Get(), Get<Image>("Canvas/Popup/Next"));  // an Image is a Graphic
  // The prefab is loaded once more by name here, and must compare equal to the one the field was
  // given.
  EXPECT_EQ(probe.spawn, LoadPrefab("Balloon"));
  EXPECT_EQ(probe.spawn.Name(), "Balloon");
  EXPECT_EQ(probe.icon, sprites.at("star"));
  EXPECT_THAT(probe.frames, ::testing::ElementsAre(sprites.at("star"), sprites.at("balloon-red")));
  EXPECT_EQ(Get<Image>("Canvas/Popup/Next")->sprite, sprites.at("button-next"));
  EXPECT_FALSE(Find("Controller")->GetComponents<Probe>().at(1)->target.WasSet());  // null: no reference
}

TEST_F(SceneLoadingTest, AwakeSeesFinishedObjectsAndInactiveOnesWaitForActivation) {
  LoadDemo();
  const Probe& controller = Controller();
  EXPECT_EQ(controller.awakeCalls, 1);
  // The field's default could not stand in for this: -3 is the value from the document, so fields
  // are filled in before Awake runs.
  EXPECT_EQ(controller.countSeenInAwake, -3);
  EXPECT_TRUE(controller.targetSeenInAwake);  // the target exists and is wired before any Awake

  Probe* disabled = Find("Controller")->GetComponents<Probe>().at(1);
  EXPECT_EQ(disabled->awakeCalls, 1);  // Awake runs for a disabled component of an active object
  EXPECT_FALSE(disabled->Enabled());

  GameObject* popup = Find("Canvas/Popup");
  Probe* popupProbe = popup->GetComponent<Probe>();
  EXPECT_FALSE(popup->ActiveSelf());
  // Checked in the hierarchy, because an object under an inactive parent is inactive too, whatever
  // its own flag says.
  EXPECT_FALSE(Find("Canvas/Popup/Next")->ActiveInHierarchy());
  EXPECT_EQ(popupProbe->awakeCalls, 0);
  // A whole frame passes to show that Awake is held back by the inactive state and not merely put
  // off until the first frame.
  engine.RunFrame();
  EXPECT_EQ(popupProbe->awakeCalls, 0);
  EXPECT_EQ(popupProbe->updates, 0);
  // No frame runs between this call and the checks below, so Awake has to happen inside SetActive
  // itself. The count of 7 and the target show that the popup's fields were filled and wired while
  // it was still inactive.
  popup->SetActive(true);
  EXPECT_EQ(popupProbe->awakeCalls, 1);
  EXPECT_EQ(popupProbe->countSeenInAwake, 7);
  EXPECT_TRUE(popupProbe->targetSeenInAwake);

  GameObject* blue = Find("Sky/Blue");  // an inactive prefab instance
  EXPECT_FALSE(blue->ActiveSelf());
  EXPECT_EQ(blue->GetComponent<Probe>()->awakeCalls, 0);
}

// The request is made in the first frame, the old scene stays active to the end of it, and the
// second frame swaps the scenes and marks the operation done.
TEST_F(SceneLoadingTest, AsyncLoadIsDoneAfterALaterFrame) {
  ASSERT_TRUE(engine.LoadScene("Menu"));
  struct Loader : Component {
    AsyncOperationPtr operation;
    void Update() override {
      // The guard keeps a later Update from starting a second load and replacing the operation
      // under test.
      if (!operation) operation = GetEngine().LoadSceneAsync("Demo");
    }
  };
  Find("Menu")->AddComponent<Loader>();
  engine.RunFrame();
  // A weak pointer, so that the test can ask after the swap whether the old scene's object is
  // gone.
  Weak<GameObject> menu = Find("Menu");
  auto* loader = menu->GetComponent<Loader>();
  ASSERT_TRUE(loader->operation);
  // Copied out of the component, which goes away with its scene in the next frame; reading it
  // through loader after that would touch a dead object.
  AsyncOperationPtr operation = loader->operation;
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(engine.ActiveScene().Name(), "Menu");
  engine.RunFrame();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FALSE(menu);
  EXPECT_EQ(engine.ActiveScene().Name(), "Demo");
  EXPECT_EQ(Controller().label, "hello");
  engine.RunFrame();
  // One update after one further frame: the frame that brought the scene in did not update its
  // objects.
  EXPECT_EQ(Controller().updates, 1);
}

TEST_F(SceneLoadingTest, ColoursReadInEveryForm) {
  // Each value is pasted into the document as it stands, so the hex strings bring their own quotes
  // and the arrays have none. Hex digits may be in either case, and a colour given without alpha
  // gets 1.
  const struct {
    const char* value;
    Color expected;
  } cases[] = {
      {R"("#336699")", Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1)},
      {R"("#FFffFF00")", Color(1, 1, 1, 0)},
      {"[0.1, 0.2, 0.3]", Color(0.1f, 0.2f, 0.3f, 1)},
      {"[0, 1, 0, 0.5]", Color(0, 1, 0, 0.5f)},
  };
  for (const auto& c : cases) {
    // Each round overwrites the same scene name, so a load that reused the text of an earlier
    // round would give the wrong tint.
    Write("scenes", "Colour",
          std::string(R"({"format": 1, "objects": [{"name": "A", "components": [)") + R"({"type": "Probe", "tint": )" +
              c.value + "}]}]}");
    const Status loaded = engine.LoadScene("Colour");
    ASSERT_TRUE(loaded) << c.value << ": " << loaded.Message();
    EXPECT_EQ(Get<Probe>("A")->tint, c.expected) << c.value;
  }
}

TEST_F(SceneLoadingTest, FoldersAreSearchedInTheOrderTheyWereAdded) {
  // Extra exists just in the scratch folder and is found there after the fixture folder has no
  // match. Menu exists in both, which is what puts the order to the test.
  Write("scenes", "Extra", R"({"format": 1, "objects": [{"name": "FromScratch"}]})");
  Write("scenes", "Menu", R"({"format": 1, "objects": [{"name": "Shadowed"}]})");
  EXPECT_TRUE(engine.LoadScene("Extra"));
  EXPECT_NE(Find("FromScratch"), nullptr);
  EXPECT_TRUE(engine.LoadScene("Menu"));
  EXPECT_NE(Find("Menu"), nullptr);  // the fixture folder came first
  EXPECT_EQ(Find("Shadowed"), nullptr);
}

TEST_F(SceneLoadingTest, NamesThatLeaveTheFolderAreUnknown) {
  Write("scenes", "Inner", R"({"format": 1, "objects": []})");
  std::filesystem::create_directories(scratch.Path() / "scenes" / "bundle");
  Write("scenes", "bundle/Level", R"({"format": 1, "objects": []})");
  EXPECT_TRUE(source.Has("Inner"));
  EXPECT_TRUE(source.Has("bundle/Level"));
  // Several of these, such as bundle/../Inner, would lead to a file written above if they were
  // simply joined to the folder. Their refusal therefore comes from the spelling of the name and
  // not from a missing file.
  for (const char* name : {"", "../scenes/Inner", "bundle/../Inner", "/Inner", "./Inner", "bundle\\Level", "Nope"})
    EXPECT_FALSE(source.Has(name)) << name;
}

TEST_F(SceneLoadingTest, EveryFixtureDocumentReads) {
  // The iterator does not go into subfolders, and stem() drops the extension because documents are
  // asked for by bare name. Scenes added directly to this folder are covered without a change
  // here.
  for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder() / "scenes")) {
    const auto prepared = source.Prepare(entry.path().stem().string());
    EXPECT_TRUE(prepared) << prepared.Message();
  }
  // The prefabs are listed by hand, so a new one has to be added here to be covered.
  for (const char* prefab : {"Balloon", "Cluster", "Ping", "Pong"}) LoadPrefab(prefab);
}

}  // namespace
}  // namespace qe::document_test
