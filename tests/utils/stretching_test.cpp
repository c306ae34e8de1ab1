// The layout components that size interface rectangles after a reference or a fixed side.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "utils/inherit_rect_size.h"
#include "utils/relative_streching.h"
#include "utils/strech_image.h"
#include "utils/strech_rect_relative_to.h"
#include "utils/utils_fixture.h"

namespace StageUtils {
namespace {

// Checks components that set a rectangle's size from a reference rectangle, from fixed sides or
// from their own starting shape. Each test attaches a component, fills in its public fields and
// runs frames, then reads the resulting size. Fields must be set before the first frame, and a
// changed reference shows only after another one. The shared reference starts at 1000 x 600, which
// the expected numbers are based on.
class StretchingTest : public testing::UtilsFixture {
 protected:
  // The reference is created by its member initialiser with a zero size, before this body runs, so
  // it can be resized here.
  StretchingTest() { reference->sizeDelta = {1000, 600}; }

  // An element with its rectangle at `size`.
  qe::RectTransform& Element(qe::Vec2 size, const char* name = "element") {
    auto* rect = NewObject(name).AddComponent<qe::RectTransform>();
    rect->sizeDelta = size;
    return *rect;
  }

  qe::RectTransform* reference = &Element({}, "reference");
};

class StrechImageTest : public StretchingTest {
 protected:
  // Each call builds a new image and points the member at it, so a test that loops over cases
  // always reads the latest one. The reference is wired here, and the other fields stay at their
  // defaults for the test to change.
  StrechImage& Stretch(qe::Vec2 imageSize) {
    image = &Element(imageSize, "image");
    image->GetGameObject().AddComponent<qe::Image>();
    auto* stretch = image->GetGameObject().AddComponent<StrechImage>();
    stretch->relativeRect = reference;
    return *stretch;
  }

  qe::RectTransform* image = nullptr;
};

TEST_F(StrechImageTest, FollowsTheReferenceLessTheOffsets) {
  StrechImage& stretch = Stretch({10, 10});
  // Offsets are subtracted: 1000 - 100 by 600 - 50. The second frame repeats this with the new
  // reference, so the offsets do not add up over time.
  stretch.offsetX = 100;
  stretch.offsetY = 50;
  Frames(1);
  EXPECT_EQ(image->sizeDelta, (qe::Vec2{900, 550}));
  reference->sizeDelta = {800, 400};
  Frames(1);
  EXPECT_EQ(image->sizeDelta, (qe::Vec2{700, 350}));
}

TEST_F(StrechImageTest, FixedSidesWinOverTheReference) {
  StrechImage& stretch = Stretch({10, 10});
  // Sides are fixed one by one: the height becomes 120 while the width still follows the
  // reference.
  stretch.staticHeight = 120;
  Frames(1);
  EXPECT_EQ(image->sizeDelta, (qe::Vec2{1000, 120}));
}

TEST_F(StrechImageTest, AFixedWidthKeepsTheStartingAspectWhateverTheReferenceDoes) {
  StrechImage& stretch = Stretch({200, 50});
  // The starting 200 x 50 has an aspect of 4, so a width of 400 gives a height of 100. Neither
  // depends on the reference.
  stretch.strechRelativeToWidth = 400;
  Frames(1);
  EXPECT_EQ(image->sizeDelta, (qe::Vec2{400, 100}));
  reference->sizeDelta = {3, 3};
  Frames(1);
  EXPECT_EQ(image->sizeDelta, (qe::Vec2{400, 100}));
}

TEST_F(StrechImageTest, ScreensMoreThanTwiceAsWideGiveUpEightPercentOfTheReferenceHeight) {
  struct Case {
    int width, height;
    bool considerDeviceRatio;
    float expectedWidth;
  };
  // The reduction is taken from the width but measured by the reference height: 0.08 * 600 = 48,
  // which leaves 952.
  const Case cases[] = {
      {2340, 1080, true, 1000 - 0.08f * 600},  // 2.17
      {2340, 1080, false, 1000},
      {1920, 1080, true, 1000},  // 1.78
      {2160, 1080, true, 1000},  // exactly 2 is not more than 2
      {1080, 2340, true, 1000},  // width over height, so portrait never counts
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    StrechImage& stretch = Stretch({10, 10});
    stretch.considerDeviceRatio = c.considerDeviceRatio;
    Frames(1);
    EXPECT_NEAR(image->sizeDelta.x, c.expectedWidth, 1e-3f) << c.width << " x " << c.height;
    EXPECT_EQ(image->sizeDelta.y, 600);
  }
}

TEST_F(StrechImageTest, TheLongScreenReductionAppliesToAFixedWidthToo) {
  SetScreen(2340, 1080);
  StrechImage& stretch = Stretch({200, 50});
  stretch.strechRelativeToWidth = 400;
  Frames(1);
  EXPECT_NEAR(image->sizeDelta.x, 400 - 0.08f * 600, 1e-3f);
  // The height follows from the 400 before the reduction, 400 / 4 = 100. Taken from the reduced
  // width of 352 it would be 88.
  EXPECT_EQ(image->sizeDelta.y, 100);
}

TEST_F(StrechImageTest, WithoutItsReferenceTheImageKeepsItsSize) {
  StrechImage& stretch = Stretch({30, 40});
  // With no reference an axis changes only if it has a fixed side. The image therefore stays as it
  // is at first and takes 70 x 80 once both are given.
  stretch.relativeRect = nullptr;
  Frames(2);
  EXPECT_EQ(image->sizeDelta, (qe::Vec2{30, 40}));
  stretch.staticWidth = 70;
  stretch.staticHeight = 80;
  Frames(1);
  EXPECT_EQ(image->sizeDelta, (qe::Vec2{70, 80}));
}

TEST_F(StretchingTest, StrechRectRelativeToTakesTheReferenceLessTheOffsetsEveryFrame) {
  qe::RectTransform& own = Element({1, 1});
  auto* stretch = own.GetGameObject().AddComponent<StrechRectRelativeTo>();
  stretch->relativeRect = reference;
  stretch->offsetX = 10;
  // A negative offset enlarges: 600 + 20 = 620.
  stretch->offsetY = -20;
  Frames(1);
  EXPECT_EQ(own.sizeDelta, (qe::Vec2{990, 620}));
  reference->sizeDelta = {0, 0};
  Frames(1);
  // The result is not clamped at zero, so an empty reference with an offset of 10 gives a width of
  // -10.
  EXPECT_EQ(own.sizeDelta, (qe::Vec2{-10, 20}));
}

TEST_F(StretchingTest, InheritRectSizeTakesTheChosenSidesAndSettles) {
  struct Case {
    bool width, height;
    qe::Vec2 expected;
  };
  for (const Case& c : {Case{true, false, {990, 30}}, Case{false, true, {40, 580}}, Case{true, true, {990, 580}},
                        Case{false, false, {40, 30}}}) {
    qe::RectTransform& own = Element({40, 30});
    auto* inherit = own.GetGameObject().AddComponent<InheritRectSize>();
    inherit->inheritedRect = reference;
    inherit->inheritWidth = c.width;
    inherit->inheritHeight = c.height;
    inherit->offsetX = 10;
    inherit->offsetY = 20;
    Frames(3);  // an axis that is not inherited does not shrink by its offset frame after frame
    EXPECT_EQ(own.sizeDelta, c.expected) << c.width << " " << c.height;
    // The test never assigns this field, so the component has to find its own rectangle.
    EXPECT_EQ(inherit->rectTransform.Get(), &own);
  }
}

TEST_F(StretchingTest, InheritRectSizeFollowsTheReferenceWhenItChanges) {
  qe::RectTransform& own = Element({40, 30});
  auto* inherit = own.GetGameObject().AddComponent<InheritRectSize>();
  inherit->inheritedRect = reference;
  inherit->inheritWidth = true;
  Frames(1);
  reference->sizeDelta = {500, 500};
  Frames(1);
  // Only the width is inherited, so the height keeps its starting 30 while the width goes to 500.
  EXPECT_EQ(own.sizeDelta, (qe::Vec2{500, 30}));
}

TEST_F(StretchingTest, RelativeStrechingKeepsTheStartingAspect) {
  struct Case {
    float width, height;
    qe::Vec2 expected;
  };
  // The starting aspect is 2 and a zero means the side is not given. A width of 500 gives a height
  // of 250, and a height of 300 gives a width of 600. With both given the width wins, and with
  // neither the size stays.
  for (const Case& c :
       {Case{500, 0, {500, 250}}, Case{0, 300, {600, 300}}, Case{500, 300, {500, 250}}, Case{0, 0, {200, 100}}}) {
    qe::RectTransform& own = Element({200, 100});
    auto* stretching = own.GetGameObject().AddComponent<RelativeStreching>();
    stretching->width = c.width;
    stretching->height = c.height;
    Frames(2);
    EXPECT_EQ(own.sizeDelta, c.expected) << c.width << " " << c.height;
  }
}

TEST_F(StretchingTest, RelativeStrechingWithoutAStartingAspectLeavesTheSizeAlone) {
  // A starting width of zero leaves no usable aspect to derive a height from, so even the
  // requested width of 500 is not applied.
  qe::RectTransform& own = Element({0, 100});
  own.GetGameObject().AddComponent<RelativeStreching>()->width = 500;
  Frames(2);
  EXPECT_EQ(own.sizeDelta, (qe::Vec2{0, 100}));
}

}  // namespace
}  // namespace StageUtils
