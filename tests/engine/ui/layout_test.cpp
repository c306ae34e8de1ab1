/*
 * Checks the path from screen size to an element's final rectangle. CanvasScaler first turns the
 * screen size into a scale factor, which fixes the canvas size in canvas units; anchors, pivot,
 * position and sizeDelta then place each element within its parent, and local scale and rotation
 * are applied about the pivot. LayoutElement returns the result as a frame that can be read in
 * canvas units (y up from the lower left) or in pixels (y down from the top left). The last tests
 * cover how Image sizes itself from its sprite.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace qe {
namespace {

struct ScalerCase {
  const char* name;
  ScaleMode mode;
  Vec2 reference;
  float match;
  Vec2 screen;
  float expected;
};

class ScalerFactors : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerFactors, BlendWidthAndHeightRatiosInLogSpace) {
  const ScalerCase& c = GetParam();
  CanvasScaler scaler;
  scaler.uiScaleMode = c.mode;
  scaler.referenceResolution = c.reference;
  scaler.matchWidthOrHeight = c.match;
  // Set in every case, but only ConstantPixelSize may return it.
  scaler.scaleFactor = 2;
  EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4);
}

// The result is widthRatio^(1 - match) × heightRatio^match. Halfway with ratios 2 and 1 gives √2 =
// 1.41421, where a plain average would give 1.5; ratios 0.5 and 2 cancel to 1. A match of 7 is
// clamped to 1, leaving the height ratio 2160 / 1080 = 2. A reference with a zero side cannot be
// divided by, so the factor falls back to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerFactors,
    ::testing::Values(
        ScalerCase{"ConstantPixelSize", ScaleMode::ConstantPixelSize, {1920, 1080}, 0, {640, 480}, 2},
        ScalerCase{"ReferenceScreen", ScaleMode::ScaleWithScreenSize, {1920, 1080}, 0.3f, {1920, 1080}, 1},
        ScalerCase{"MatchWidth", ScaleMode::ScaleWithScreenSize, {1920, 1080}, 0, {2340, 1080}, 1.21875f},
        ScalerCase{"MatchHeight", ScaleMode::ScaleWithScreenSize, {1920, 1080}, 1, {2340, 1080}, 1},
        ScalerCase{
            "HalfwayIsTheGeometricMean", ScaleMode::ScaleWithScreenSize, {1920, 1080}, 0.5f, {3840, 1080}, 1.41421f},
        ScalerCase{"OppositeRatiosCancel", ScaleMode::ScaleWithScreenSize, {1920, 1080}, 0.5f, {960, 2160}, 1},
        ScalerCase{"Tablet", ScaleMode::ScaleWithScreenSize, {1080, 1080}, 1, {2048, 1536}, 1.42222f},
        ScalerCase{"MatchIsClamped", ScaleMode::ScaleWithScreenSize, {1920, 1080}, 7, {2340, 2160}, 2},
        ScalerCase{"NoReference", ScaleMode::ScaleWithScreenSize, {0, 1080}, 0, {1920, 1080}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen is twice the reference, so one canvas unit is two pixels and the canvas is 1920 × 1080.
class LayoutTest : public UiTest {
 protected:
  LayoutTest() {
    engine.Screen().width = 3840;
    engine.Screen().height = 2160;
    auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Matching height only gives 2160 / 1080 = 2.
    scaler->matchWidthOrHeight = 1;
  }
};

struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect expected;  // canvas units
};

class AnchorLayouts : public LayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorLayouts, PlaceTheElementOnTheCanvas) {
  const AnchorCase& c = GetParam();
  RectTransform* rt = Element("element", canvas->GetTransform(), c.position, c.sizeDelta);
  // The anchors change after the element is created, so its rectangle must be worked out from the
  // current fields when asked for.
  rt->anchorMin = c.anchorMin;
  rt->anchorMax = c.anchorMax;
  rt->pivot = c.pivot;
  ExpectRectNear(CanvasRectOf(*rt), c.expected);
}

// The size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus
// position. In CentreOffsetPivot the pivot lands on (970, 560); being the lower-right corner, it
// puts x at 970 - 100 = 870. In StretchWithMargins a sizeDelta of -100 leaves 1920 - 100 = 1820,
// with a margin of 50 on each side.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayouts,
    ::testing::Values(
        AnchorCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {910, 490, 100, 100}},
        AnchorCase{"CentreOffsetPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {10, 20}, {100, 50}, {870, 560, 100, 50}},
        AnchorCase{"StretchWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -50}, {50, 25, 1820, 1030}},
        AnchorCase{"StretchShifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, -10}, {0, 0}, {30, -10, 1920, 1080}},
        AnchorCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 950, 200, 100}},
        AnchorCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {1810, 10, 100, 50}},
        AnchorCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 960, 1920, 120}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ChildrenAnchorToTheirParentsRectangle) {
  RectTransform* panel = Element("panel", canvas->GetTransform(), {0, 0}, {800, 400});
  panel->pivot = {0, 0};  // the panel spans (960, 540) to (1760, 940)
  // Stretched over the 800 × 400 panel, -20 leaves 780 × 380, centred, so 10 is lost on every
  // side.
  RectTransform* inset = Element("inset", panel->GetTransform(), {0, 0}, {-20, -20});
  inset->anchorMin = {0, 0};
  inset->anchorMax = {1, 1};
  ExpectRectNear(CanvasRectOf(*inset), {970, 550, 780, 380});
  RectTransform* badge = Element("badge", panel->GetTransform(), {0, 0}, {50, 50});
  badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
  ExpectRectNear(CanvasRectOf(*badge), {1710, 890, 50, 50});
  // The inset's lower-left corner is (970, 550); moved by (-5, 5) the dot's centre is (965, 555),
  // and half its size less gives (960, 550).
  RectTransform* dot = Element("dot", inset->GetTransform(), {-5, 5}, {10, 10});
  dot->anchorMin = dot->anchorMax = {0, 0};
  ExpectRectNear(CanvasRectOf(*dot), {960, 550, 10, 10});
}

TEST_F(LayoutTest, ScreenRectanglesArePixelsFromTheTopLeft) {
  RectTransform* rt = Element("corner", canvas->GetTransform(), {20, -30}, {200, 100});
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
  const auto frame = LayoutElement(rt->GetGameObject());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->canvas, canvas);
  // The top-left corner is (20, 1050) in canvas units. Doubled and flipped it becomes (40, 2160 -
  // 2100) = (40, 60), and the size doubles to 400 × 200.
  ExpectRectNear(frame->ScreenBounds(), {40, 60, 400, 200});
  EXPECT_EQ(frame->PivotScreenPoint(), (Vec2{40, 60}));
  EXPECT_TRUE(frame->ContainsScreenPoint({40, 60}));  // edges count
  EXPECT_TRUE(frame->ContainsScreenPoint({439, 259}));
  EXPECT_FALSE(frame->ContainsScreenPoint({441, 100}));
  EXPECT_EQ(canvas->ScreenToCanvasPoint({40, 60}), (Vec2{20, 1050}));
  EXPECT_EQ(canvas->CanvasToScreenPoint({20, 1050}), (Vec2{40, 60}));
}

TEST_F(LayoutTest, ScaleAndRotationTurnAboutThePivot) {
  RectTransform* rt = Element("popup", canvas->GetTransform(), {0, 0}, {200, 100});
  rt->GetTransform().SetLocalScale({2, 2, 1});
  ExpectRectNear(CanvasRectOf(*rt), {760, 440, 400, 200});
  rt->GetTransform().SetLocalScale({1, 1, 1});
  rt->GetTransform().SetLocalRotation(90);
  // Bounds are the upright box around the turned element, so width and height swap about the
  // centre (960, 540).
  ExpectRectNear(CanvasRectOf(*rt), {910, 440, 100, 200});
  const auto frame = LayoutElement(rt->GetGameObject());
  // Both points lie 90 from the centre, within the long half of 100 but beyond the short half of
  // 50, so the turn swaps which one is inside.
  EXPECT_TRUE(frame->ContainsScreenPoint(canvas->CanvasToScreenPoint({960, 630})));    // inside once turned
  EXPECT_FALSE(frame->ContainsScreenPoint(canvas->CanvasToScreenPoint({1050, 540})));  // inside before
  rt->GetTransform().SetLocalScale({0, 0, 1});  // popped away: covers nothing, not everything
  EXPECT_FALSE(LayoutElement(rt->GetGameObject())->ContainsScreenPoint(canvas->CanvasToScreenPoint({960, 540})));
}

TEST_F(LayoutTest, ParentScaleCarriesToChildren) {
  RectTransform* panel = Element("panel", canvas->GetTransform(), {100, 0}, {400, 200});
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  RectTransform* child = Element("child", panel->GetTransform(), {100, 0}, {50, 50});
  // The parent's 0.5 shrinks the child's offset, 100 to 50, as well as its size, 50 to 25.
  ExpectRectNear(CanvasRectOf(*child), {1060 + 50 - 12.5f, 540 - 12.5f, 25, 25});
}

TEST_F(LayoutTest, ObjectsWithoutRectTransformFillTheirParentAndOthersHaveNoFrame) {
  RectTransform* panel = Element("panel", canvas->GetTransform(), {0, 0}, {400, 200});
  GameObject* plain = engine.CreateObject("plain", &panel->GetTransform());
  ExpectRectNear(LayoutElement(*plain)->CanvasBounds(), {760, 440, 400, 200});
  ExpectRectNear(LayoutElement(canvas->GetGameObject())->CanvasBounds(), {0, 0, 1920, 1080});
  // No canvas above the object means no frame, so callers must test the result before using it.
  EXPECT_FALSE(LayoutElement(*engine.CreateObject("world object")));
}

TEST_F(LayoutTest, NestedCanvasesLayOutAsElementsOfTheRoot) {
  RectTransform* panel = Element("panel", canvas->GetTransform(), {0, 0}, {400, 200});
  Canvas* inner = panel->GetGameObject().AddComponent<Canvas>();
  inner->overrideSorting = true;
  inner->sortingOrder = 100;
  RectTransform* child = Element("child", panel->GetTransform(), {0, 0}, {10, 10});
  const auto frame = LayoutElement(child->GetGameObject());
  // The frame names the root canvas, not the nearest one; a nested canvas changes sorting but not
  // layout or scale.
  EXPECT_EQ(frame->canvas, canvas);
  ExpectRectNear(frame->CanvasBounds(), {955, 535, 10, 10});
  EXPECT_EQ(&inner->RootCanvas(), canvas);
  EXPECT_EQ(inner->EffectiveSortingOrder(), 100);
  inner->overrideSorting = false;
  EXPECT_EQ(inner->EffectiveSortingOrder(), 0);
  EXPECT_FLOAT_EQ(inner->ScaleFactor(), 2);
}

TEST_F(LayoutTest, NativeSizeIsTheSpritePixels) {
  Image* image = ImageAt("icon", canvas->GetTransform(), {0, 0}, {10, 10});
  auto* rt = image->GetGameObject().GetComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  image->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(rt->sizeDelta, (Vec2{10, 10}));
  image->sprite = MakeSprite("icon", {1.5f, 1.2f});
  // The sprite's 1.5 × 1.2 units come out as 150 × 120 pixels. The anchors must also collapse to a
  // point, since with stretched ones a sizeDelta of 150 would be added to the parent's width.
  image->SetNativeSize();
  EXPECT_EQ(rt->anchorMax, rt->anchorMin);
  EXPECT_NEAR(rt->sizeDelta.x, 150, 1e-3);
  EXPECT_NEAR(rt->sizeDelta.y, 120, 1e-3);
  EXPECT_NEAR(CanvasRectOf(*rt).width, 150, 1e-3);
}

TEST_F(LayoutTest, PreservedAspectShrinksTowardsThePivot) {
  Image* image = ImageAt("icon", canvas->GetTransform(), {0, 0}, {10, 10});
  image->sprite = MakeSprite("wide", {2, 1});
  const Rect area{0, 0, 100, 100};
  // Without preserveAspect the sprite's shape is ignored and the whole area is filled.
  EXPECT_EQ(image->DrawnRect(area, {0.5f, 0.5f}), area);
  image->preserveAspect = true;
  // A 2:1 sprite is 100 × 50 here, and the pivot shares out the spare 50: 0.5 × 50 = 25 below it,
  // or all 50 with the pivot at the top.
  EXPECT_EQ(image->DrawnRect(area, {0.5f, 0.5f}), (Rect{0, 25, 100, 50}));
  EXPECT_EQ(image->DrawnRect(area, {0.5f, 1}), (Rect{0, 50, 100, 50}));
  image->sprite = MakeSprite("tall", {1, 4});
  EXPECT_EQ(image->DrawnRect(area, {0, 0}), (Rect{0, 0, 25, 100}));
}

}  // namespace
}  // namespace qe
