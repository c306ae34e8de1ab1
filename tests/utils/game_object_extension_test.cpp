// Colour, opacity, sorting, scale, rotation, size and placement through an object.
#include "utils/game_object_extension.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "utils/utils_fixture.h"

namespace StageUtils::CustomGameObjectExtension {
namespace {

using testing::ExpectNear;

// Exercises the static helpers that change an object's look or placement, either on the object
// alone or, with a final true, on its subtree. The fixture builds a small tree mixing sprite and
// image components, with one inactive branch. The tests change it through the helpers and then
// read the components directly, so they check both what changed and what had to stay as it was.
// Tests for skeletons, texts and interface rectangles add their own components to that tree.
constexpr qe::Color kRed{1, 0, 0, 1};
constexpr qe::Color kHalfBlue{0, 0, 1, 0.5f};

// A root sprite with an image child, a sprite grandchild and an inactive sprite child.
class GameObjectExtensionTest : public testing::UtilsFixture {
 protected:
  // The references below are bound by their initialisers before this body runs, so the objects
  // exist when components are added. The hidden object gets its renderer first and is then
  // switched off, which gives the subtree tests a component that must be skipped.
  GameObjectExtensionTest() {
    rootSprite = root.AddComponent<qe::SpriteRenderer>();
    childImage = child.AddComponent<qe::Image>();
    grandchildSprite = grandchild.AddComponent<qe::SpriteRenderer>();
    hiddenSprite = hidden.AddComponent<qe::SpriteRenderer>();
    hidden.SetActive(false);
  }

  // Declaration order matters: members initialise from top to bottom, and each parent must exist
  // before its address is passed for a child.
  qe::GameObject& root = NewObject("root");
  qe::GameObject& child = NewObject("child", &root);
  qe::GameObject& grandchild = NewObject("grandchild", &child);
  qe::GameObject& hidden = NewObject("hidden", &root);
  qe::SpriteRenderer* rootSprite;
  qe::Image* childImage;
  qe::SpriteRenderer* grandchildSprite;
  qe::SpriteRenderer* hiddenSprite;
};

TEST_F(GameObjectExtensionTest, ColourReachesTheObjectOnlyOrItsActiveSubtree) {
  // With false the walk stops at the object itself, so both descendants keep their white.
  GameObjectExtension::SetColor(root, kRed, false);
  EXPECT_EQ(rootSprite->color, kRed);
  EXPECT_EQ(childImage->color, qe::Color::White());
  EXPECT_EQ(grandchildSprite->color, qe::Color::White());

  // The same call with true reaches two levels down and treats sprites and images alike. The
  // inactive child keeps its white although it is a direct child of the root.
  GameObjectExtension::SetColor(root, kHalfBlue, true);
  EXPECT_EQ(rootSprite->color, kHalfBlue);
  EXPECT_EQ(childImage->color, kHalfBlue);
  EXPECT_EQ(grandchildSprite->color, kHalfBlue);
  EXPECT_EQ(hiddenSprite->color, qe::Color::White());
}

TEST_F(GameObjectExtensionTest, EachKindHasItsOwnColourSetter) {
  // The root has no image, yet its child is coloured, so a missing component on one object does
  // not end the walk.
  GameObjectExtension::SetImageColor(root, kRed, true);
  EXPECT_EQ(childImage->color, kRed);
  EXPECT_EQ(rootSprite->color, qe::Color::White());

  // Here the gap is in the middle: the child has no sprite renderer, but the grandchild below it
  // is still reached. The child's image keeps the red from the call before.
  GameObjectExtension::SetSpriteRendererColor(root, kHalfBlue, true);
  EXPECT_EQ(childImage->color, kRed);
  EXPECT_EQ(grandchildSprite->color, kHalfBlue);
}

TEST_F(GameObjectExtensionTest, OpacityKeepsRedGreenAndBlue) {
  // Different starting alphas show that the new opacity replaces the old one and is not multiplied
  // into it: 1 and 0.1 both end at 0.25.
  rootSprite->color = {0.2f, 0.4f, 0.6f, 1};
  childImage->color = {0.9f, 0.8f, 0.7f, 0.1f};
  GameObjectExtension::SetOpacity(root, 0.25f, true);
  EXPECT_EQ(rootSprite->color, (qe::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_EQ(childImage->color, (qe::Color{0.9f, 0.8f, 0.7f, 0.25f}));
  EXPECT_EQ(grandchildSprite->color.a, 0.25f);
  EXPECT_EQ(hiddenSprite->color.a, 1);
}

TEST_F(GameObjectExtensionTest, TextsAreNotImages) {
  // The label is active and inside the subtree, so only its component type can keep it out of both
  // calls.
  auto* text = NewObject("label", &root).AddComponent<qe::Text>();
  GameObjectExtension::SetColor(root, kRed, true);
  GameObjectExtension::SetOpacity(root, 0, true);
  EXPECT_EQ(text->color, qe::Color::White());
}

TEST_F(GameObjectExtensionTest, SkeletonsOnTheCanvasAreColouredAndSkeletonsInTheSceneOnlyFaded) {
  qe::GameObject& rocket = NewObject("rocket", &child);
  auto* inScene = rocket.AddComponent<qe::SkeletonAnimation>();
  auto* onCanvas = NewObject("badge", &child).AddComponent<qe::SkeletonGraphic>();

  // A scene skeleton ignores the colour call, while the opacity call writes its alpha and leaves
  // red, green and blue at 1.
  GameObjectExtension::SetColor(rocket, kRed, false);
  EXPECT_EQ(inScene->GetSkeleton().color, qe::Color::White());
  GameObjectExtension::SetOpacity(rocket, 0.4f, false);
  EXPECT_EQ(inScene->GetSkeleton().color, (qe::Color{1, 1, 1, 0.4f}));

  // One walk meets both kinds of skeleton. The canvas one takes the whole colour including alpha
  // 0.5, and the scene one keeps the 0.4 set earlier.
  GameObjectExtension::SetColor(root, kHalfBlue, true);
  EXPECT_EQ(onCanvas->color, kHalfBlue);
  EXPECT_EQ(inScene->GetSkeleton().color, (qe::Color{1, 1, 1, 0.4f}));
  GameObjectExtension::SetOpacity(root, 0.9f, true);
  EXPECT_EQ(onCanvas->color, (qe::Color{0, 0, 1, 0.9f}));
  EXPECT_EQ(inScene->GetSkeleton().color.a, 0.9f);

  // Separate values for each kind show that neither setter touches the other's component. The
  // image keeps 0.9 from the general call.
  GameObjectExtension::SetSkeletonAnimationOpacity(root, 0.1f, true);
  GameObjectExtension::SetSkeletonGraphicOpacity(root, 0.2f, true);
  EXPECT_EQ(inScene->GetSkeleton().color.a, 0.1f);
  EXPECT_EQ(onCanvas->color.a, 0.2f);
  EXPECT_EQ(childImage->color.a, 0.9f);

  // The sorting helper covers scene skeletons as well as sprite renderers.
  GameObjectExtension::SetSortingLayerAndOrderInLayer(root, "Top", 5, true);
  EXPECT_EQ(inScene->sortingLayerName, "Top");
  EXPECT_EQ(inScene->sortingOrder, 5);
}

TEST_F(GameObjectExtensionTest, SortingLayerChangesOnlyForAKnownLayer) {
  // A starting layer other than the default makes a fallback visible: after the unknown name both
  // sprites must still read Shelf, not Default.
  rootSprite->sortingLayerName = "Shelf";
  grandchildSprite->sortingLayerName = "Shelf";
  GameObjectExtension::SetSortingLayer(root, "Shadows", true);
  EXPECT_EQ(rootSprite->sortingLayerName, "Shelf");
  EXPECT_EQ(grandchildSprite->sortingLayerName, "Shelf");

  // Without the last argument the call affects the object alone, so the grandchild stays on Shelf.
  GameObjectExtension::SetSortingLayer(root, "Drag");
  EXPECT_EQ(rootSprite->sortingLayerName, "Drag");
  EXPECT_EQ(grandchildSprite->sortingLayerName, "Shelf");

  GameObjectExtension::SetSortingLayer(root, "Top", true);
  EXPECT_EQ(grandchildSprite->sortingLayerName, "Top");
  EXPECT_EQ(hiddenSprite->sortingLayerName, "Default");
}

TEST_F(GameObjectExtensionTest, OrderInLayerIsSetWithoutCheck) {
  // Layer and order are handled separately: an unknown layer name leaves the layer as it was, but
  // the order is still written, negative values included.
  GameObjectExtension::SetSortingLayerAndOrderInLayer(root, "NoSuchLayer", -7, true);
  EXPECT_EQ(rootSprite->sortingLayerName, "Default");
  EXPECT_EQ(rootSprite->sortingOrder, -7);
  EXPECT_EQ(grandchildSprite->sortingOrder, -7);

  GameObjectExtension::SetSortingLayerAndOrderInLayer(root, "Hint", 1000, false);
  EXPECT_EQ(rootSprite->sortingLayerName, "Hint");
  EXPECT_EQ(rootSprite->sortingOrder, 1000);
  EXPECT_EQ(grandchildSprite->sortingOrder, -7);
}

TEST_F(GameObjectExtensionTest, ScaleIsSetInThePlane) {
  // The z scale starts at 4 to show that each planar setter writes 0 there. The single-axis
  // setters keep the other planar axis, so x = 5 leaves y at 3.
  root.GetTransform().SetLocalScale({2, 3, 4});
  GameObjectExtension::SetScaleX2D(root, 5);
  EXPECT_EQ(root.GetTransform().LocalScale(), (qe::Vec3{5, 3, 0}));
  GameObjectExtension::SetScaleY2D(root, 6);
  EXPECT_EQ(root.GetTransform().LocalScale(), (qe::Vec3{5, 6, 0}));
  GameObjectExtension::SetScale2D(root, 0.5f);
  EXPECT_EQ(root.GetTransform().LocalScale(), (qe::Vec3{0.5f, 0.5f, 0}));
  EXPECT_EQ(GameObjectExtension::GetScaleX2D(root), 0.5f);
  EXPECT_EQ(GameObjectExtension::GetScaleY2D(root), 0.5f);
}

TEST_F(GameObjectExtensionTest, RotationIsTheWorldAngle) {
  // The parent is turned so that world and local angles differ: a world angle of 45 under a parent
  // at 30 needs a local angle of 15.
  root.GetTransform().SetLocalRotation(30);
  GameObjectExtension::SetRotation2D(child, 45);
  EXPECT_NEAR(child.GetTransform().LocalRotation(), 15, 1e-4f);
  EXPECT_NEAR(GameObjectExtension::GetRotation2D(child), 45, 1e-4f);
}

TEST_F(GameObjectExtensionTest, SizesNeedAnInterfaceRectangle) {
  // On an object without an interface rectangle the setter does nothing, the getters return zero,
  // and no rectangle is added on the way.
  GameObjectExtension::SetSize2D(root, 300, 200);
  EXPECT_EQ(GameObjectExtension::GetSize2D(root), (qe::Vec2{0, 0}));
  EXPECT_EQ(GameObjectExtension::GetWidth2D(root), 0);
  EXPECT_EQ(root.GetComponent<qe::RectTransform>(), nullptr);

  auto* rect = child.AddComponent<qe::RectTransform>();
  GameObjectExtension::SetSize2D(child, 300, 200);
  // Changing one side keeps the other: 300 x 200 becomes 320 x 200, then 320 x 10.
  GameObjectExtension::SetWidth2D(child, 320);
  EXPECT_EQ(rect->sizeDelta, (qe::Vec2{320, 200}));
  GameObjectExtension::SetHeight2D(child, 10);
  EXPECT_EQ(GameObjectExtension::GetSize2D(child), (qe::Vec2{320, 10}));
  EXPECT_EQ(GameObjectExtension::GetHeight2D(child), 10);
}

TEST_F(GameObjectExtensionTest, FindsTheSpriteRenderer) {
  EXPECT_EQ(GameObjectExtension::GetSpriteRenderer(root), rootSprite);
  // The child has a sprite renderer both above and below it and still gets null, so the lookup
  // covers the object's own components only.
  EXPECT_EQ(GameObjectExtension::GetSpriteRenderer(child), nullptr);
}

TEST_F(GameObjectExtensionTest, WorldPlacementCountsFromTheLowerLeftCorner) {
  SetScreen(1920, 1080);  // 10 high, 17.78 wide
  // Half the world width, about 8.89, is the distance from the centre to the left edge. The
  // lower-left corner is then (-8.89, -5), and the point (1, 2) lands at (-7.89, -3).
  const float halfWidth = 5 * 1920.0f / 1080;
  GameObjectExtension::SetToWorldPosition(child, qe::Vec3{1, 2, 3});
  ExpectNear(child.GetTransform().Position(), {1 - halfWidth, -3, 3});

  // The forms without a z must keep the one the object has, so it is set to -4 first. The Vec3
  // form above overwrites it.
  child.GetTransform().SetPosition({0, 0, -4});
  GameObjectExtension::SetToWorldPosition(child, 0, 10);
  ExpectNear(child.GetTransform().Position(), {-halfWidth, 5, -4});
  GameObjectExtension::SetToWorldPosition(child, qe::Vec2{2 * halfWidth, 0});
  ExpectNear(child.GetTransform().Position(), {halfWidth, -5, -4});
}

}  // namespace
}  // namespace StageUtils::CustomGameObjectExtension
