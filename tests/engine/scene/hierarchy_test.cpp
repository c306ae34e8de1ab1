#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace qe {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, WorldValuesComposeThroughParents) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = engine.CreateObject("child", &parent->transform());
  parent->transform().SetPosition({1, 2, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({1, 0, 0});
  child->transform().SetLocalRotation(10);

  ExpectNear(child->transform().position(), {1, 4, 0});
  EXPECT_FLOAT_EQ(child->transform().rotation(), 100);
  ExpectNear(child->transform().lossyScale(), {2, 2, 1});

  child->transform().SetPosition({3, 2, 0});
  ExpectNear(child->transform().localPosition(), {0, -1, 0});
  ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({0.5f, 0.25f, 0})),
             {0.5f, 0.25f, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
  Engine engine;
  GameObject* a = engine.CreateObject("a");
  GameObject* b = engine.CreateObject("b");
  a->transform().SetPosition({5, 0, 0});
  a->transform().SetLocalScale({2, 2, 1});
  b->transform().SetPosition({6, 1, 0});

  b->transform().SetParent(&a->transform());
  ExpectNear(b->transform().position(), {6, 1, 0});
  ExpectNear(b->transform().localPosition(), {0.5f, 0.5f, 0});
  ExpectNear(b->transform().lossyScale(), {1, 1, 1});

  b->transform().SetParent(nullptr, false);
  ExpectNear(b->transform().position(), {0.5f, 0.5f, 0});
}

TEST(TransformTest, ChildrenKeepOrderAndSiblingIndexMoves) {
  Engine engine;
  GameObject* root = engine.CreateObject("root");
  GameObject* c[3];
  for (int i = 0; i < 3; ++i) c[i] = engine.CreateObject("c" + std::to_string(i), &root->transform());
  c[2]->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &c[2]->transform());
  EXPECT_EQ(c[0]->transform().GetSiblingIndex(), 1);
  c[2]->transform().SetSiblingIndex(1);
  EXPECT_EQ(root->transform().GetChild(1), &c[2]->transform());
  EXPECT_EQ(root->transform().Find("c1"), &c[1]->transform());
  EXPECT_EQ(engine.activeScene().FindPath("root/c1"), c[1]);
  EXPECT_EQ(engine.activeScene().FindPath("root/missing"), nullptr);
  // A cycle is refused.
  root->transform().SetParent(&c[0]->transform());
  EXPECT_EQ(root->transform().parent(), nullptr);
}

TEST(FindTest, FindsActiveObjectsByNameAndTag) {
  Engine engine;
  GameObject* a = engine.CreateObject("item");
  GameObject* b = engine.CreateObject("item");
  a->SetTag("free");
  b->SetTag("free");
  EXPECT_EQ(engine.Find("item"), a);
  a->SetActive(false);
  EXPECT_EQ(engine.Find("item"), b);
  EXPECT_EQ(engine.FindObjectsWithTag("free"), (std::vector<GameObject*>{b}));
  EXPECT_EQ(engine.Find("nothing"), nullptr);
}

}  // namespace
}  // namespace qe
