#include "engine/input/raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_fixture.h"

namespace qe {
namespace {

class RaycastTest : public InputTest {
 protected:
  std::string TopAt(Vec2 world) {
    const RaycastHit hit = Raycast(engine, ScreenOf(world));
    return hit ? hit.object->Name() : "";
  }
  std::vector<std::string> CollidersAt(Vec2 world) {
    std::vector<std::string> names;
    for (Collider2D* c : CollidersByDrawingOrder(engine, world)) names.push_back(c->GetGameObject().Name());
    return names;
  }
};

TEST_F(RaycastTest, InterfaceElementsComeBeforeColliders) {
  GameObject* item = Item("item", {0, 0}, {2, 2}, "Front", 1000);
  GameObject* button = Element("button");
  RaycastHit hit = Raycast(engine, {960, 540});
  EXPECT_EQ(hit.object, button);
  EXPECT_EQ(hit.graphic, button->GetComponent<Image>());
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_EQ(hit.worldPoint, Vec3(0, 0, 0));

  eventSystem->GetComponent<EventSystem>()->SetEnabled(false);  // interface input off: the world answers
  hit = Raycast(engine, ScreenOf({0.5f, -0.5f}));
  EXPECT_EQ(hit.object, item);
  EXPECT_EQ(hit.collider, item->GetComponent<BoxCollider2D>());
  EXPECT_NEAR(hit.worldPoint.x, 0.5f, 1e-4);
  EXPECT_NEAR(hit.worldPoint.y, -0.5f, 1e-4);
}

TEST_F(RaycastTest, CollidersFollowTheDrawingOrder) {
  Item("shelf-item", {0, 0}, {2, 2}, "Middle", 0);
  GameObject* background = Item("background", {0, 0}, {20, 10}, "Default", 100);
  GameObject* later = Item("same-place", {0, 0}, {2, 2}, "Middle", 0);
  EXPECT_EQ(CollidersAt({0, 0}), (std::vector<std::string>{"same-place", "shelf-item", "background"}));
  background->GetComponent<SpriteRenderer>()->sortingLayerName = "Lifted";
  EXPECT_EQ(TopAt({0, 0}), "background");
  background->GetComponent<SpriteRenderer>()->sortingLayerName = "Middle";
  later->GetComponent<SpriteRenderer>()->sortingOrder = -1;
  EXPECT_EQ(CollidersAt({0, 0}), (std::vector<std::string>{"background", "shelf-item", "same-place"}));
  EXPECT_EQ(TopAt({5, 0}), "background");
  EXPECT_EQ(TopAt({50, 0}), "");
}

TEST_F(RaycastTest, AColliderRanksByItsNearestRenderer) {
  GameObject* dragged = Item("dragged", {3, 0}, {1, 1}, "Lifted", 0);
  Item("part", {0, 0}, {1, 1}, "", 0, &dragged->GetTransform());  // no renderer of its own
  Item("shelf", {0, 0}, {4, 4}, "Middle", 50);
  Item("bare", {0, 0}, {4, 4}, "");  // no renderer anywhere: below everything drawn
  EXPECT_EQ(CollidersAt({0, 0}), (std::vector<std::string>{"part", "shelf", "bare"}));
  dragged->GetComponent<SpriteRenderer>()->SetEnabled(false);  // not drawn: ranks with the bare ones
  EXPECT_EQ(CollidersAt({0, 0}), (std::vector<std::string>{"shelf", "bare", "part"}));
}

TEST_F(RaycastTest, AGroupDrawnByItsChildrenRanksByTheTopmostOfThem) {
  // A framed picture: the collider on the group, the pictures on its children, above a part.
  Item("part", {0, 0}, {2, 2}, "Middle", 5);
  GameObject* frame = Item("frame", {0, 0}, {4, 4}, "");
  Item("back", {0, 0}, {4, 4}, "Back", 0, &frame->GetTransform())->GetComponent<BoxCollider2D>()->SetEnabled(false);
  GameObject* front = Item("front", {0, 0}, {4, 4}, "Lifted", 0, &frame->GetTransform());
  front->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(TopAt({0, 0}), "frame");
  front->SetActive(false);  // only the back picture is drawn now, below the part
  EXPECT_EQ(CollidersAt({0, 0}), (std::vector<std::string>{"part", "frame"}));
}

TEST_F(RaycastTest, DisabledAndInactiveCollidersAreNotHit) {
  GameObject* front = Item("front", {0, 0}, {2, 2}, "Front");
  Item("back", {0, 0}, {2, 2}, "Back");
  front->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(TopAt({0, 0}), "back");
  front->GetComponent<BoxCollider2D>()->SetEnabled(true);
  front->SetActive(false);
  EXPECT_EQ(TopAt({0, 0}), "back");
}

// A picture's parts: an L-shaped (concave) polygon drawn over a square that fills the L's notch and
// half of its foot. The tap goes to the part drawn on top where they overlap, and to the square in
// the notch, which lies inside the L's bounds but outside its outline.
TEST_F(RaycastTest, ConcavePolygonsAnswerByOutlineAndDrawingOrder) {
  GameObject* ell = engine.CreateObject("ell");
  ell->AddComponent<PolygonCollider2D>()->points = {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}};
  auto* ellRenderer = ell->AddComponent<SpriteRenderer>();
  ellRenderer->sprite = MakeSprite("ell", {2, 2});
  ellRenderer->sortingLayerName = "Default";
  ellRenderer->sortingOrder = 2;
  Item("square", {1, 0.5f}, {1.6f, 1.6f}, "Default", 1);

  struct Case {
    Vec2 at;
    const char* top;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, "square"},  // the notch: inside the L's bounds, outside its outline
      {{0.5f, -0.2f}, "ell"},    // the foot, over the square
      {{-0.5f, 0.5f}, "ell"},    // the upright, nothing below
      {{1.5f, 1.2f}, "square"},  // the square beyond the L
      {{0.1f, 0.5f}, ""},        // the notch beside the square: inside neither
  };
  for (const Case& c : cases) EXPECT_EQ(TopAt(c.at), c.top) << c.at.x << ", " << c.at.y;

  ellRenderer->sortingOrder = 0;  // now drawn below the square: the square takes the overlap
  EXPECT_EQ(TopAt({0.5f, -0.2f}), "square");
  EXPECT_EQ(TopAt({-0.5f, -0.5f}), "ell");

  std::string pressed;  // the hit that a scene-wide listener is handed for a tap
  Input().ListenToPointer(*ellRenderer, [&](const PointerEventData& e) {
    if (e.type == PointerEventType::Down && e.hitObject) pressed = e.hitObject.Get()->Name();
  });
  ellRenderer->sortingOrder = 2;
  Tap(ScreenOf({0.5f, -0.2f}));
  EXPECT_EQ(pressed, "ell");
}

}  // namespace
}  // namespace qe
