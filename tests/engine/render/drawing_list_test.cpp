/*
 * Checks which renderers are drawn and in what order, the ranks of the sorting layers that decide
 * this, and the bounds of sprite renderers. DrawingList::Collect takes the renderers of an engine
 * and sorts them by layer rank, then by order in the layer, then by place in the hierarchy. The
 * layer table is registered through static calls rather than held by an engine, so tests that
 * depend on it register it themselves before they use it.
 */
#include "engine/render/drawing_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/test_sorting_layers.h"

namespace qe {
namespace {

// Runs a callback in its Update.
class UpdateProbe : public Component {
 public:
  // Must be set before the next frame runs: calling an empty std::function throws.
  std::function<void()> onUpdate;

 protected:
  void Update() override { onUpdate(); }
};

class DrawingListTest : public ::testing::Test {
 protected:
  DrawingListTest() { RegisterTestSortingLayers(); }
  SpriteRenderer* Add(const std::string& name, const std::string& layer, int order, Transform* parent = nullptr) {
    auto* renderer = engine.CreateObject(name, parent)->AddComponent<SpriteRenderer>();
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    return renderer;
  }
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (Renderer* r : DrawingList::Collect(engine).Renderers()) names.push_back(r->GetGameObject().Name());
    return names;
  }
  Engine engine;
};

TEST(SortingLayersTest, RanksTheRegisteredLayersInDrawingOrder) {
  RegisterTestSortingLayers();
  const char* names[] = {"Back", "Default", "Middle", "Upper", "Lifted", "Front"};
  // The index in the list above is the expected rank, so that list has to match the order in which
  // the layers are registered.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(SortingLayers::Rank(names[i]), i);
    EXPECT_TRUE(SortingLayers::Exists(names[i]));
  }
}

TEST(SortingLayersTest, ATableWithoutDefaultOrWithATwiceNamedLayerIsRefused) {
  // The first table lacks "Default", which unknown layers fall back to; the second has it but
  // names "Back" twice.
  EXPECT_THROW(SortingLayers::Register({"Back", "Front"}), std::logic_error);
  EXPECT_THROW(SortingLayers::Register({"Back", "Default", "Back"}), std::logic_error);
}

TEST(SortingLayersTest, UnknownLayerRanksAsDefaultAndIsReportedOnce) {
  RegisterTestSortingLayers();
  LogCapture log;
  EXPECT_FALSE(SortingLayers::Exists("Foreground"));
  EXPECT_EQ(SortingLayers::Rank("Foreground"), SortingLayers::Rank("Default"));
  // "Default" is the second registered layer, so its rank is 1, not 0. Both Rank calls for the
  // unknown name leave one log line between them, and Exists adds none.
  EXPECT_EQ(SortingLayers::Rank("Foreground"), 1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("'Foreground'"));
}

TEST_F(DrawingListTest, SortsByLayerThenOrderInLayer) {
  // Added out of order on purpose. The layer outweighs the order: "background" comes first in
  // spite of its 100, and "top" last in spite of its -5.
  Add("top", "Front", -5);
  Add("drag", "Lifted", 0);
  Add("shelf-high", "Middle", 10);
  Add("background", "Back", 100);
  Add("shelf-low", "Middle", -1);
  Add("default", "Default", 0);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"background", "default", "shelf-low", "shelf-high", "drag", "top"}));
}

TEST_F(DrawingListTest, TiesKeepHierarchyOrderAcrossScenesAndSiblingMoves) {
  // Everything here has the same layer and order, so only the hierarchy decides. This one is
  // created first, yet it moves to the persistent scene and is drawn last.
  SpriteRenderer* persistent = Add("kept", "Default", 0);
  engine.DontDestroyOnLoad(&persistent->GetGameObject());
  SpriteRenderer* parent = Add("parent", "Default", 0);
  Add("child-a", "Default", 0, &parent->GetTransform());
  SpriteRenderer* childB = Add("child-b", "Default", 0, &parent->GetTransform());
  Add("second-root", "Default", 0);
  // Depth first: parent, its children, the next root; the persistent scene comes last.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"parent", "child-a", "child-b", "second-root", "kept"}));
  childB->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"parent", "child-b", "child-a", "second-root", "kept"}));
}

TEST_F(DrawingListTest, LeavesOutDisabledInactiveAndDestroyedRenderers) {
  SpriteRenderer* drawn = Add("drawn", "Default", 0);
  SpriteRenderer* disabled = Add("disabled", "Default", 0);
  disabled->SetEnabled(false);
  SpriteRenderer* parent = Add("inactive-parent", "Default", 0);
  Add("under-inactive", "Default", 0, &parent->GetTransform());
  parent->GetGameObject().SetActive(false);
  SpriteRenderer* doomed = Add("doomed", "Default", 0);
  // Destruction inside a frame waits for its end; the renderer leaves the list at once.
  std::vector<std::string> during;
  // The probe collects the list from inside the frame, while the destroyed object is still waiting
  // for removal. It has no renderer itself and so never shows up in the names.
  engine.CreateObject("probe")->AddComponent<UpdateProbe>()->onUpdate = [&] {
    engine.Destroy(&doomed->GetGameObject());
    during = Drawn();
  };
  engine.RunFrame();
  EXPECT_EQ(during, (std::vector<std::string>{"drawn"}));
  const DrawingList list = DrawingList::Collect(engine);
  // The frame has ended and `doomed` is gone, so its pointer isn't used here. A renderer that is
  // left out has index -1.
  EXPECT_EQ(list.IndexOf(drawn), 0);
  EXPECT_EQ(list.IndexOf(disabled), -1);
}

struct BoundsCase {
  const char* name;
  Vec2 pivot;
  Vec3 position;
  float rotation;
  Vec3 scale;
  bool flipX;
  Rect expected;
};

class SpriteBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(SpriteBounds, FollowSizePivotAndTransform) {
  const BoundsCase& c = GetParam();
  Engine engine;
  GameObject* object = engine.CreateObject("item");
  auto* renderer = object->AddComponent<SpriteRenderer>();
  // Every case uses a sprite 2 wide and 1 high; the pivot is given as a fraction of that size and
  // is the point that lies on the object's position.
  renderer->sprite = MakeSprite("item", {2, 1}, c.pivot);
  renderer->flipX = c.flipX;
  object->GetTransform().SetPosition(c.position);
  object->GetTransform().SetLocalRotation(c.rotation);
  object->GetTransform().SetLocalScale(c.scale);
  const Rect b = renderer->Bounds();
  EXPECT_NEAR(b.x, c.expected.x, 1e-4);
  EXPECT_NEAR(b.y, c.expected.y, 1e-4);
  EXPECT_NEAR(b.width, c.expected.width, 1e-4);
  EXPECT_NEAR(b.height, c.expected.height, 1e-4);
}

// With a corner pivot at x = 1 the sprite reaches from 1 to 3; flipping mirrors it around the
// pivot, so it reaches from -1 to 1. A scale of -1 turns 0 to 2 into -2 to 0, and the width still
// comes out positive. A quarter turn takes (x, y) to (-y, x), so around a corner at the origin the
// 2 by 1 sprite covers x from -1 to 0 and y from 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBounds,
    ::testing::Values(BoundsCase{"Centred", {0.5f, 0.5f}, {1, 1, 0}, 0, {1, 1, 1}, false, {0, 0.5f, 2, 1}},
                      BoundsCase{"BottomLeftPivot", {0, 0}, {1, 1, 0}, 0, {1, 1, 1}, false, {1, 1, 2, 1}},
                      BoundsCase{"FlippedPivotMirrors", {0, 0}, {1, 1, 0}, 0, {1, 1, 1}, true, {-1, 1, 2, 1}},
                      BoundsCase{"Scaled", {0.5f, 0.5f}, {0, 0, 0}, 0, {3, 2, 1}, false, {-3, -1, 6, 2}},
                      BoundsCase{"NegativeScale", {0, 0}, {0, 0, 0}, 0, {-1, 1, 1}, false, {-2, 0, 2, 1}},
                      BoundsCase{"QuarterTurn", {0.5f, 0.5f}, {0, 0, 0}, 90, {1, 1, 1}, false, {-0.5f, -1, 1, 2}},
                      BoundsCase{
                          "QuarterTurnAroundCornerPivot", {0, 0}, {0, 0, 0}, 90, {1, 1, 1}, false, {-1, 0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteBoundsEdge, WithoutSpriteIsAnEmptyBoxAtThePosition) {
  Engine engine;
  GameObject* object = engine.CreateObject("empty");
  object->GetTransform().SetPosition({2, 3, 0});
  EXPECT_EQ(object->AddComponent<SpriteRenderer>()->Bounds(), (Rect{2, 3, 0, 0}));
}

TEST(SpriteBoundsEdge, FollowTheParentChain) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  GameObject* child = engine.CreateObject("child", &parent->GetTransform());
  child->GetTransform().SetLocalPosition({1, 1, 0});
  auto* renderer = child->AddComponent<SpriteRenderer>();
  renderer->sprite = MakeSprite("dot", {1, 1});
  // The parent's scale acts on the child's offset and size: the centre is at (10 + 2 · 1, 2 · 1) =
  // (12, 2) and the sprite is 2 by 2, so the box starts at (11, 1).
  EXPECT_EQ(renderer->Bounds(), (Rect{11, 1, 2, 2}));
}

}  // namespace
}  // namespace qe
