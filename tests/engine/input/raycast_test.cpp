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

TEST_F(RaycastTest, DisabledAndInactiveCollidersAreNotHit) {
  GameObject* front = Item("front", {0, 0}, {2, 2}, "Front");
  Item("back", {0, 0}, {2, 2}, "Back");
  front->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(TopAt({0, 0}), "back");
  front->GetComponent<BoxCollider2D>()->SetEnabled(true);
  front->SetActive(false);
  EXPECT_EQ(TopAt({0, 0}), "back");
}

}  // namespace
}  // namespace qe
