/*
 * Takes prefabs from document to live objects and checks both the copies and the refusals. A
 * document is read into a PrefabRef, Instantiate turns that into objects, and the tests follow the
 * copies' references, overrides and Awake calls. Other tests write or name faulty prefabs and
 * compare the whole message, including the chain of files that led to the fault. Fixture documents
 * supply the shared prefabs, while the scratch folder holds those made for one test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document_test_support.h"
#include "engine/ui/canvas_group.h"

namespace qe::document_test {
namespace {

class PrefabTest : public DocumentTest {
 protected:
  // Asks the source directly, since the fixture's LoadPrefab would record the refusal as a
  // failure. The returned text is the whole message, file name included.
  std::string Refusal(const std::string& prefab) {
    const auto loaded = source.LoadPrefab(prefab);
    EXPECT_FALSE(loaded);
    return loaded.Message();
  }
  std::string PrefabFile(const std::string& name) { return FileName(FixtureFolder(), "prefabs", name); }
};

TEST_F(PrefabTest, InstancesGetTheirOwnCopyWithInternalReferencesRemapped) {
  const PrefabRef balloon = LoadPrefab("Balloon");
  GameObject* holder = engine.CreateObject("Holder");
  holder->GetTransform().SetLocalPosition({10, 0, 0});
  GameObject* first = Instantiate(balloon, &holder->GetTransform());
  GameObject* second = Instantiate(balloon, &holder->GetTransform());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);

  EXPECT_EQ(holder->GetTransform().ChildCount(), 2);
  EXPECT_EQ(first->Name(), "Balloon");
  EXPECT_EQ(first->Tag(), "Balloon");
  EXPECT_EQ(first->GetTransform().LocalPosition(), Vec3(0, 1, 0));  // the prefab's pose, under the parent
  // The holder's (10, 0, 0) plus the copy's local (0, 1, 0).
  EXPECT_EQ(first->GetTransform().Position(), Vec3(10, 1, 0));
  for (GameObject* copy : {first, second}) {
    const Probe* probe = copy->GetComponent<Probe>();
    // Both copies are checked because a reference left pointing at one shared object could be
    // right for one of them at most.
    EXPECT_EQ(probe->target.Get(), &copy->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_EQ(probe->renderer.Get(), copy->GetComponent<SpriteRenderer>());
    EXPECT_TRUE(probe->targetSeenInAwake);
    // 5 instead of the default 0 shows that the prefab's values were in place before Awake ran.
    EXPECT_EQ(probe->countSeenInAwake, 5);
  }
  EXPECT_EQ(first->GetComponent<SpriteRenderer>()->sprite, sprites.at("balloon-red"));

  engine.Destroy(second);
  EXPECT_TRUE(first->GetComponent<Probe>()->target);  // the copies share nothing
}

TEST_F(PrefabTest, WithoutAParentTheCopyIsARootOfTheActiveScene) {
  GameObject* copy = Instantiate(LoadPrefab("Balloon"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
  EXPECT_EQ(&copy->GetScene(), &engine.ActiveScene());
  EXPECT_TRUE(copy->ActiveInHierarchy());
  // An empty reference gives no object rather than an error.
  EXPECT_EQ(Instantiate(PrefabRef(), nullptr), nullptr);
}

TEST_F(PrefabTest, UnderAnInactiveParentAwakeWaitsForActivation) {
  GameObject* holder = engine.CreateObject("Holder");
  holder->SetActive(false);
  GameObject* copy = Instantiate(LoadPrefab("Balloon"), &holder->GetTransform());
  const Probe* probe = copy->GetComponent<Probe>();
  // The copy's own flag stays on; it is the parent that keeps it inactive in the hierarchy, and
  // that is what holds Awake back.
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(probe->awakeCalls, 0);
  holder->SetActive(true);
  EXPECT_EQ(probe->awakeCalls, 1);
}

TEST_F(PrefabTest, AFieldNamingItsOwnPrefabInstantiatesIt) {
  const PrefabRef balloon = LoadPrefab("Balloon");
  GameObject* copy = Instantiate(balloon);
  const PrefabRef spawn = copy->GetComponent<Probe>()->spawn;
  // The reference read from the copy equals the one first loaded, so a prefab that names itself
  // leads back to the same prefab and not to a second reading of it.
  EXPECT_EQ(spawn, balloon);
  GameObject* next = Instantiate(spawn);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetComponent<Probe>()->spawn, balloon);
}

TEST_F(PrefabTest, NestedPrefabsAreCopiedWithOverridesAndRemappedReferences) {
  GameObject* cluster = Instantiate(LoadPrefab("Cluster"));
  ASSERT_NE(cluster, nullptr);
  GameObject* left = &cluster->GetTransform().Find("Left")->GetGameObject();
  GameObject* right = &cluster->GetTransform().Find("Right")->GetGameObject();
  EXPECT_EQ(left->GetTransform().LocalPosition(), Vec3(-1, 0, 0));    // the instance's own transform
  EXPECT_EQ(left->GetTransform().LocalScale(), Vec3(0.5f, 0.5f, 1));  // what the instance leaves out stays
  EXPECT_EQ(left->Tag(), "Balloon");

  const Probe* outer = cluster->GetComponent<Probe>();
  // The outer prefab's reference reaches into a nested instance, to the String under Left.
  EXPECT_EQ(outer->target.Get(), &left->GetTransform().Find("String")->GetGameObject());
  EXPECT_EQ(outer->anchor.Get(), &right->GetTransform());
  // The nested balloons keep their own internal references: each targets the String below itself,
  // not its sibling's.
  for (GameObject* balloon : {left, right})
    EXPECT_EQ(balloon->GetComponent<Probe>()->target.Get(), &balloon->GetTransform().Find("String")->GetGameObject());

  EXPECT_EQ(left->GetComponent<SpriteRenderer>()->sprite, sprites.at("balloon-red"));
  EXPECT_EQ(right->GetComponent<SpriteRenderer>()->sprite, sprites.at("balloon-blue"));
  // The right balloon's sprite is overridden, yet its sorting order is still the one it had.
  EXPECT_EQ(right->GetComponent<SpriteRenderer>()->sortingOrder, 2);  // overrides change only their fields
  const auto* rightString = right->GetTransform().Find("String")->GetGameObject().GetComponent<SpriteRenderer>();
  EXPECT_EQ(rightString->color, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(rightString->sprite, sprites.at("string"));
  // Left's String is still white, so the colour set for the right one didn't reach the prefab that
  // both come from.
  EXPECT_EQ(left->GetTransform().Find("String")->GetGameObject().GetComponent<SpriteRenderer>()->color, Color::White());

  GameObject* again = Instantiate(LoadPrefab("Cluster"));
  // A second cluster must point at its own Left/String and not into the first cluster.
  EXPECT_EQ(again->GetComponent<Probe>()->target.Get(), &again->GetTransform().Find("Left/String")->GetGameObject());
}

TEST_F(PrefabTest, InASceneInstancesTakeTheirNameAndOverrides) {
  ASSERT_TRUE(engine.LoadScene("Demo"));
  const Probe* blue = Get<Probe>("Sky/Blue");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->target.Get(), Find("Controller"));  // an override may point outside the prefab
  EXPECT_EQ(Get<SpriteRenderer>("Sky/Blue")->sprite, sprites.at("balloon-blue"));
  // Red's target is not overridden, so it still leads to the String inside its own copy.
  EXPECT_EQ(Get<Probe>("Sky/Red")->target.Get(), Find("Sky/Red/String"));
  GameObject* red = Find("Sky/Red");
  EXPECT_EQ(red->GetTransform().LocalPosition(), Vec3(-2, 3, 0));
  EXPECT_FLOAT_EQ(red->GetComponent<CanvasGroup>()->alpha, 0.25f);  // added after the prefab's components
  // The prefab's Probe and SpriteRenderer, plus the CanvasGroup added by the instance.
  EXPECT_EQ(red->Components().size(), 3u);
  // Checked with ASSERT because GetChild(1) below needs the second child; the first is the
  // prefab's String.
  ASSERT_EQ(red->GetTransform().ChildCount(), 2);
  EXPECT_EQ(red->GetTransform().GetChild(1)->GetGameObject().Name(), "Tail");  // after the prefab's children
  EXPECT_NE(Find("Sky/Cluster/Right/String"), nullptr);  // an instance without a name keeps the prefab's
}

TEST_F(PrefabTest, APrefabContainingItselfIsRefused) {
  // The inner instance has no name, so the message calls it '#1', the first child.
  EXPECT_EQ(Refusal("Loop"),
            PrefabFile("Loop") + ": object 'Loop/#1', field 'prefab': the prefab 'Loop' contains itself (Loop > Loop)");
  // LoopB is read while LoopA is still being read, and the circle closes there. So LoopB's file
  // comes first, and the brackets then name the place in LoopA that asked for it.
  EXPECT_EQ(Refusal("LoopA"), PrefabFile("LoopB") +
                                  ": object 'LoopB/#1', field 'prefab': the prefab 'LoopA' contains itself "
                                  "(LoopA > LoopB > LoopA) (used by " +
                                  PrefabFile("LoopA") + ": object 'LoopA/Inner', field 'prefab')");
  Write("scenes", "Loops", R"({"format": 1, "objects": [{"prefab": "Loop"}]})");
  // Prepare returns the refusal directly, without asking the engine to load the scene.
  const auto prepared = source.Prepare("Loops");
  EXPECT_FALSE(prepared);
  EXPECT_THAT(prepared.Message(), ::testing::HasSubstr("the prefab 'Loop' contains itself"));
}

// Naming a prefab in a field is not containing it: no copy is made until Instantiate is called, so
// this circle is allowed where the one through nested instances is refused.
TEST_F(PrefabTest, PrefabsMayNameEachOther) {
  const PrefabRef pong = LoadPrefab("Pong");  // Pong names Ping, and Ping names Pong back
  const PrefabRef ping = Instantiate(pong)->GetComponent<Probe>()->spawn;
  ASSERT_TRUE(ping);
  EXPECT_EQ(ping.Name(), "Ping");
  // Following the circle all the way round ends at the very prefab that was loaded first.
  EXPECT_EQ(Instantiate(ping)->GetComponent<Probe>()->spawn, pong);
}

TEST_F(PrefabTest, NothingReadForARefusedPrefabIsKept) {
  // Right is read for Left (and names Left back); then Left is refused. Right must not be kept
  // holding a Left that was never finished.
  Write("prefabs", "Left", R"({"format": 1, "root": {"name": "Left", "components": [
    {"type": "Probe", "spawn": "Right", "target": "Nowhere"}]}})");
  // Both files must exist before the first load, because reading Left follows its spawn field into
  // Right.
  Write("prefabs", "Right",
        R"({"format": 1, "root": {"name": "Right", "components": [{"type": "Probe", "spawn": "Left"}]}})");
  const std::string leftError = FileName(scratch.Path(), "prefabs", "Left") +
                                ": object 'Left', component 'Probe', field 'target': no object at 'Nowhere'";
  EXPECT_EQ(Refusal("Left"), leftError);
  // Right has no fault of its own. If it had been kept from the first attempt this load would
  // succeed; instead Left is read again, fails the same way, and Right is added as its user.
  EXPECT_EQ(Refusal("Right"), leftError + " (used by " + FileName(scratch.Path(), "prefabs", "Right") +
                                  ": object 'Right', component 'Probe', field 'spawn')");
}

TEST_F(PrefabTest, ABrokenPrefabIsReportedWhereItIsUsed) {
  Write("prefabs", "Broken", R"({"format": 1, "root": {"name": "Broken", "components": [
    {"type": "SpriteRenderer", "sprite": "no-such-sprite"}]}})");
  Write("scenes", "UsesBroken",
        R"({"format": 1, "objects": [{"name": "Holder", "children": [{"prefab": "Broken"}]}]})");
  const auto prepared = source.Prepare("UsesBroken");
  EXPECT_FALSE(prepared);
  // The file with the fault comes first and the place that uses it follows in brackets.
  // 'Holder/#1' is the unnamed instance under Holder.
  EXPECT_EQ(prepared.Message(), FileName(scratch.Path(), "prefabs", "Broken") +
                                    ": object 'Broken', component 'SpriteRenderer', field 'sprite': no asset named "
                                    "'no-such-sprite' (used by " +
                                    FileName(scratch.Path(), "scenes", "UsesBroken") +
                                    ": object 'Holder/#1', field 'prefab')");
  // No document was found, so there is no file name to put in front.
  EXPECT_EQ(Refusal("Nope"), "there is no prefab document named 'Nope'");
}

}  // namespace
}  // namespace qe::document_test
