/*
 * Checks which graphics a screen point hits and in what order, topmost first. RaycastInterface
 * gives the single top graphic or null, RaycastInterfaceAll the whole list, and the fixture turns
 * both into object names for comparison. The tests cover the sort keys (render mode, canvas
 * sorting order, then hierarchy), the conditions that remove a graphic from the results, and the
 * need for an active EventSystem. Grid layouts must also be up to date when the point is tested.
 */
#include "engine/ui/interface_raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace qe {
namespace {

// The screen centre is (960, 540); every element below covers it unless moved.
class InterfaceRaycastTest : public UiTest {
 protected:
  // Without an event system every raycast here would come back empty, so each test starts with
  // one.
  InterfaceRaycastTest() { eventSystem = AddEventSystem(); }
  // An empty string stands for no hit, so test objects need non-empty names.
  std::string TopAt(Vec2 point = {960, 540}) {
    Graphic* hit = RaycastInterface(engine, point);
    return hit ? hit->GetGameObject().Name() : "";
  }
  std::vector<std::string> AllAt(Vec2 point = {960, 540}) {
    std::vector<std::string> names;
    for (Graphic* g : RaycastInterfaceAll(engine, point)) names.push_back(g->GetGameObject().Name());
    return names;
  }
  GameObject* eventSystem;
};

TEST_F(InterfaceRaycastTest, LaterSiblingsAndChildrenAreOnTop) {
  Image* back = ImageAt("back", canvas->GetTransform(), {0, 0}, {400, 400});
  ImageAt("child", back->GetTransform(), {0, 0}, {100, 100});
  ImageAt("front", canvas->GetTransform(), {0, 0}, {200, 200});
  EXPECT_EQ(AllAt(), (std::vector<std::string>{"front", "child", "back"}));
  // Moving the parent takes its child along, so both now come before "front".
  back->GetTransform().SetAsLastSibling();
  EXPECT_EQ(AllAt(), (std::vector<std::string>{"child", "back", "front"}));
  // At x = 1110 the point is past the child's right edge (1010) and the front's (1060), but within
  // back's (1160).
  EXPECT_EQ(TopAt({960 + 150, 540}), "back");  // outside the child and the front
  EXPECT_EQ(TopAt({10, 10}), "");
}

TEST_F(InterfaceRaycastTest, CanvasSortingOrderComesBeforeHierarchy) {
  Canvas* popup = MakeCanvas("PopupCanvas", 10);
  // Created after the popup canvas, so it is the later sibling and wins once the orders are equal.
  Canvas* later = MakeCanvas("LaterCanvas", 5);
  ImageAt("popup", popup->GetTransform(), {0, 0}, {100, 100});
  ImageAt("later", later->GetTransform(), {0, 0}, {100, 100});
  ImageAt("base", canvas->GetTransform(), {0, 0}, {100, 100});
  EXPECT_EQ(AllAt(), (std::vector<std::string>{"popup", "later", "base"}));
  later->sortingOrder = 10;  // equal orders: hierarchy decides
  EXPECT_EQ(AllAt(), (std::vector<std::string>{"later", "popup", "base"}));
}

TEST_F(InterfaceRaycastTest, NestedCanvasSortsWithItsParentUnlessItOverrides) {
  RectTransform* card = Element("card", canvas->GetTransform(), {0, 0}, {300, 300});
  Canvas* cardCanvas = card->GetGameObject().AddComponent<Canvas>();
  // Ignored until overrideSorting is set: the card sorts as part of the root canvas, where "cover"
  // is the later sibling and lies on top.
  cardCanvas->sortingOrder = 100;
  ImageAt("card-image", card->GetTransform(), {0, 0}, {100, 100});
  ImageAt("cover", canvas->GetTransform(), {0, 0}, {100, 100});
  EXPECT_EQ(TopAt(), "cover");
  cardCanvas->overrideSorting = true;
  EXPECT_EQ(TopAt(), "card-image");
}

TEST_F(InterfaceRaycastTest, OverlayCanvasesAreAboveCameraSpaceOnes) {
  Canvas* world = MakeCanvas("WorldCanvas", 1000);
  // Render mode is compared before sorting order, so even 1000 leaves this canvas below the
  // overlay one.
  world->renderMode = RenderMode::ScreenSpaceCamera;
  ImageAt("camera-space", world->GetTransform(), {0, 0}, {100, 100});
  ImageAt("overlay", canvas->GetTransform(), {0, 0}, {100, 100});
  EXPECT_EQ(AllAt(), (std::vector<std::string>{"overlay", "camera-space"}));
}

TEST_F(InterfaceRaycastTest, SkipsWhatCannotBeHit) {
  ImageAt("bottom", canvas->GetTransform(), {0, 0}, {400, 400});
  Image* notTarget = ImageAt("not-target", canvas->GetTransform(), {0, 0}, {100, 100});
  notTarget->raycastTarget = false;
  ImageAt("disabled", canvas->GetTransform(), {0, 0}, {100, 100})->SetEnabled(false);
  ImageAt("inactive", canvas->GetTransform(), {0, 0}, {100, 100})->GetGameObject().SetActive(false);
  Image* grouped = ImageAt("in-see-through-group", canvas->GetTransform(), {0, 0}, {100, 100});
  ImageAt("grouped-child", grouped->GetTransform(), {0, 0}, {50, 50});
  // Added to the parent only, yet it removes both "in-see-through-group" and "grouped-child" from
  // the hits.
  grouped->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  // An Image with no canvas above it has no place on the screen and must be skipped.
  GameObject* loose = engine.CreateObject("no-canvas");
  loose->AddComponent<Image>();
  EXPECT_EQ(AllAt(), (std::vector<std::string>{"bottom"}));
  auto* text = Element("label", canvas->GetTransform(), {0, 0}, {100, 30})->GetGameObject().AddComponent<Text>();
  text->text = "Play";
  EXPECT_EQ(TopAt(), "label");  // texts are graphics too
}

TEST_F(InterfaceRaycastTest, DisabledCanvasHidesItsElements) {
  ImageAt("image", canvas->GetTransform(), {0, 0}, {100, 100});
  canvas->SetEnabled(false);
  EXPECT_EQ(TopAt(), "");
}

TEST_F(InterfaceRaycastTest, NothingIsHitWhileTheEventSystemIsOff) {
  ImageAt("image", canvas->GetTransform(), {0, 0}, {100, 100});
  EXPECT_EQ(TopAt(), "image");
  // The component being disabled, its object being inactive and the object being destroyed must
  // each stop hits, and turning it back on must restore them.
  eventSystem->GetComponent<EventSystem>()->SetEnabled(false);
  EXPECT_EQ(TopAt(), "");
  eventSystem->GetComponent<EventSystem>()->SetEnabled(true);
  eventSystem->SetActive(false);
  EXPECT_EQ(TopAt(), "");
  EXPECT_EQ(EventSystem::Current(engine), nullptr);
  eventSystem->SetActive(true);
  EXPECT_EQ(TopAt(), "image");
  // No frame runs before the next check, so destruction has to count at once.
  engine.Destroy(eventSystem);
  EXPECT_EQ(TopAt(), "");
}

TEST_F(InterfaceRaycastTest, GridLayoutIsAppliedBeforeHitTesting) {
  RectTransform* panel = Element("panel", canvas->GetTransform(), {0, 0}, {200, 100});
  auto* grid = panel->GetGameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  // The offset (500, 500) and size of 1 keep both images away from the tested points. They are hit
  // only if the raycast applies the grid itself, as no frame is run; the panel spans x 860 to
  // 1060, so the cell centres are at 910 and 1010.
  ImageAt("left", panel->GetTransform(), {500, 500}, {1, 1});
  ImageAt("right", panel->GetTransform(), {500, 500}, {1, 1});
  EXPECT_EQ(TopAt({960 - 50, 540}), "left");
  EXPECT_EQ(TopAt({960 + 50, 540}), "right");
}

}  // namespace
}  // namespace qe
