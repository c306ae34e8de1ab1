/*
 * Checks how transforms combine through their parents, how reparenting and sibling moves change
 * the hierarchy, and how objects are looked up. Each test builds a few objects in its own engine,
 * changes them through their transforms and reads the results back. No frame is run, so the
 * changes have to be visible at once.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace qe {
namespace {

// Composed rotations and scales leave small rounding errors, so each axis may be off by 1e-4.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, WorldValuesComposeThroughParents) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = engine.CreateObject("child", &parent->GetTransform());
  parent->GetTransform().SetPosition({1, 2, 0});
  parent->GetTransform().SetLocalRotation(90);
  parent->GetTransform().SetLocalScale({2, 2, 1});
  child->GetTransform().SetLocalPosition({1, 0, 0});
  child->GetTransform().SetLocalRotation(10);

  // The local (1, 0) is scaled by 2 to (2, 0), turned 90° to (0, 2), then moved by the parent's
  // (1, 2) to (1, 4).
  ExpectNear(child->GetTransform().Position(), {1, 4, 0});
  EXPECT_FLOAT_EQ(child->GetTransform().Rotation(), 100);
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});

  // Setting a world position runs the steps backwards: (3, 2) − (1, 2) = (2, 0), turned by −90° to
  // (0, −2), halved to (0, −1).
  child->GetTransform().SetPosition({3, 2, 0});
  ExpectNear(child->GetTransform().LocalPosition(), {0, -1, 0});
  ExpectNear(child->GetTransform().InverseTransformPoint(child->GetTransform().TransformPoint({0.5f, 0.25f, 0})),
             {0.5f, 0.25f, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
  Engine engine;
  GameObject* a = engine.CreateObject("a");
  GameObject* b = engine.CreateObject("b");
  a->GetTransform().SetPosition({5, 0, 0});
  a->GetTransform().SetLocalScale({2, 2, 1});
  b->GetTransform().SetPosition({6, 1, 0});

  // By default the world pose is kept and the local values are recomputed: (6, 1) − (5, 0) = (1,
  // 1), halved by the parent's scale.
  b->GetTransform().SetParent(&a->GetTransform());
  ExpectNear(b->GetTransform().Position(), {6, 1, 0});
  ExpectNear(b->GetTransform().LocalPosition(), {0.5f, 0.5f, 0});
  ExpectNear(b->GetTransform().LossyScale(), {1, 1, 1});

  // With false the local values are kept instead, so the local (0.5, 0.5) becomes the world
  // position.
  b->GetTransform().SetParent(nullptr, false);
  ExpectNear(b->GetTransform().Position(), {0.5f, 0.5f, 0});
}

TEST(TransformTest, ChildrenKeepOrderAndSiblingIndexMoves) {
  Engine engine;
  GameObject* root = engine.CreateObject("root");
  GameObject* c[3];
  for (int i = 0; i < 3; ++i) c[i] = engine.CreateObject("c" + std::to_string(i), &root->GetTransform());
  // The order goes from c0, c1, c2 to c2, c0, c1; the move to index 1 below then gives c0, c2, c1.
  c[2]->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(root->GetTransform().GetChild(0), &c[2]->GetTransform());
  EXPECT_EQ(c[0]->GetTransform().GetSiblingIndex(), 1);
  c[2]->GetTransform().SetSiblingIndex(1);
  EXPECT_EQ(root->GetTransform().GetChild(1), &c[2]->GetTransform());
  EXPECT_EQ(root->GetTransform().Find("c1"), &c[1]->GetTransform());
  EXPECT_EQ(engine.ActiveScene().FindPath("root/c1"), c[1]);
  EXPECT_EQ(engine.ActiveScene().FindPath("root/missing"), nullptr);
  // A cycle is refused.
  root->GetTransform().SetParent(&c[0]->GetTransform());
  // c[0] is a child of root, so root stays without a parent.
  EXPECT_EQ(root->GetTransform().Parent(), nullptr);
}

TEST(FindTest, FindsActiveObjectsByNameAndTag) {
  Engine engine;
  GameObject* a = engine.CreateObject("item");
  GameObject* b = engine.CreateObject("item");
  a->SetTag("free");
  b->SetTag("free");
  // Of two active objects with the same name, the one created first is found; once it is inactive,
  // the search passes over it.
  EXPECT_EQ(engine.Find("item"), a);
  a->SetActive(false);
  EXPECT_EQ(engine.Find("item"), b);
  EXPECT_EQ(engine.FindObjectsWithTag("free"), (std::vector<GameObject*>{b}));
  EXPECT_EQ(engine.Find("nothing"), nullptr);
}

}  // namespace
}  // namespace qe
