/*
 * Checks the point tests and bounds of box and polygon colliders, and the Physics2D queries over
 * all colliders of an engine. The shape tests set a collider's fields and its object's transform
 * and then ask the collider directly. The query test switches colliders off in different ways and
 * expects the very next query to notice.
 */
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include "engine/physics/physics2d.h"
#include "engine/scene/engine.h"

namespace qe {
namespace {

class ColliderTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* object = engine.CreateObject("item");
};

TEST_F(ColliderTest, BoxFollowsTheTransformAndItsOffset) {
  auto* box = object->AddComponent<BoxCollider2D>();
  box->size = {2, 1};
  box->offset = {1, 0};
  object->GetTransform().SetPosition({3, 3, 0});
  object->GetTransform().SetLocalScale({2, 2, 1});
  // The scale applies to the offset as well as the size: the centre is 3 + 1 · 2 = 5 across and
  // the box is 4 by 2, so it covers x from 3 to 7 and y from 2 to 4. Its edges count as inside.
  struct Case {
    Vec2 point;
    bool inside;
  } cases[] = {{{5, 3}, true},      {{3, 3}, true},     {{7, 4}, true},
               {{7.01f, 3}, false}, {{2.9f, 3}, false}, {{5, 4.1f}, false}};
  for (const auto& c : cases) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
  EXPECT_EQ(box->Bounds(), (Rect{3, 2, 4, 2}));
}

TEST_F(ColliderTest, RotatedBoxHasTheEnclosingBounds) {
  auto* box = object->AddComponent<BoxCollider2D>();
  box->size = {2, 2};
  object->GetTransform().SetLocalRotation(45);
  const Rect b = box->Bounds();
  EXPECT_NEAR(b.width, 2 * std::sqrt(2.0f), 1e-4);
  // Turned by 45 degrees, the corners lie on the axes at √2, about 1.414, from the centre. So 1.4
  // is just inside, while (0.9, 0.9) adds up to 1.8 and is out.
  EXPECT_TRUE(box->OverlapPoint({0, 1.4f}));      // a corner now points up
  EXPECT_FALSE(box->OverlapPoint({0.9f, 0.9f}));  // the unrotated corner is outside
}

TEST_F(ColliderTest, PolygonUsesItsOutline) {
  auto* poly = object->AddComponent<PolygonCollider2D>();
  poly->points = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};  // a notch from the top
  EXPECT_TRUE(poly->OverlapPoint({1, 0.5f}));
  EXPECT_TRUE(poly->OverlapPoint({4, 2}));   // on an edge
  EXPECT_FALSE(poly->OverlapPoint({2, 3}));  // inside the notch
  EXPECT_EQ(poly->Bounds(), (Rect{0, 0, 4, 4}));
}

TEST_F(ColliderTest, QueriesSkipDisabledInactiveAndDestroyedColliders) {
  auto& physics = engine.System<Physics2D>();
  auto* a = object->AddComponent<BoxCollider2D>();
  GameObject* other = engine.CreateObject("other");
  auto* b = other->AddComponent<BoxCollider2D>();
  // Both boxes keep their default shape at the origin, and the result lists them in the order they
  // were created.
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<Collider2D*>{a, b}));

  a->SetEnabled(false);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), b);
  other->SetActive(false);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  a->SetEnabled(true);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), a);
  engine.Destroy(object);
  EXPECT_TRUE(physics.OverlapPointAll({0, 0}).empty());
}

}  // namespace
}  // namespace qe
