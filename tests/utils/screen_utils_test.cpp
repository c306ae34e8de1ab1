// Screen classes, the three coordinate systems and the fixed distances.
#include "utils/screen_utils.h"

#include <gtest/gtest.h>

#include "utils/utils_fixture.h"

namespace StageUtils {
namespace {

using testing::ExpectNear;

// Checks how a pixel size is turned into a screen class, a UI canvas size and a world area, and
// how lengths convert between the last two. Each test sets the screen through the fixture first,
// since the expected numbers derive from it. World results also depend on the main camera, whose
// height is 10 units unless a test changes its orthographic size.
class ScreenUtilsTest : public testing::UtilsFixture {};

TEST_F(ScreenUtilsTest, ClassifiesScreensByAspectRatioInEitherOrientation) {
  struct Case {
    int width, height;
    ScreenType expected;
  };
  // The rows bracket the limits on longer side over shorter: 1.55 is still a tablet and 1.56 a
  // phone, 1.9 is still a phone and 1.901 a long phone.
  const Case cases[] = {
      {2048, 1536, ScreenType::Tablet},  // 4:3
      {1536, 2048, ScreenType::Tablet},  // the same, portrait
      {1550, 1000, ScreenType::Tablet},  // exactly 1.55 reads a little below it in single precision
      {1000, 1550, ScreenType::Tablet},    {1920, 1080, ScreenType::Phone},  // 16:9
      {2560, 1600, ScreenType::Phone},                                       // 16:10
      {1900, 1000, ScreenType::Phone},                                       // exactly 1.9 reads a little below it
      {1560, 1000, ScreenType::Phone},     {1901, 1000, ScreenType::LongPhone},
      {2160, 1080, ScreenType::LongPhone},  // 2:1
      {2340, 1080, ScreenType::LongPhone}, {1080, 2340, ScreenType::LongPhone},
      {1000, 1000, ScreenType::Tablet},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    EXPECT_EQ(ScreenUtils::GetScreenType(), c.expected) << c.width << " x " << c.height;
    // The three predicates are compared with the same expected class, so exactly one of them is
    // true for each row.
    EXPECT_EQ(ScreenUtils::IsTablet(), c.expected == ScreenType::Tablet);
    EXPECT_EQ(ScreenUtils::IsPhone(), c.expected == ScreenType::Phone);
    EXPECT_EQ(ScreenUtils::IsLongPhone(), c.expected == ScreenType::LongPhone);
  }
}

TEST_F(ScreenUtilsTest, TheUiCanvasIsAlways1080High) {
  struct Case {
    int width, height;
    float uiWidth;
  };
  for (const Case& c :
       {Case{1920, 1080, 1920}, Case{2340, 1080, 2340}, Case{1280, 720, 1920}, Case{2048, 1536, 1440}}) {
    SetScreen(c.width, c.height);
    // The width scales with the height: 1280 x 720 grows by 1.5 to 1920, and 2048 x 1536 shrinks
    // to 2048 * 1080 / 1536 = 1440.
    ExpectNear(ScreenUtils::ScreenSizeUI(), {c.uiWidth, 1080});
    EXPECT_NEAR(ScreenUtils::ScreenWidthUI(0.5f), c.uiWidth / 2, 1e-3f);
    EXPECT_NEAR(ScreenUtils::ScreenHeightUI(1, 540), 540, 1e-3f);
    EXPECT_NEAR(ScreenUtils::ConstantValueUI(0.5f), 540, 1e-3f);
    // The padding is 8 percent of the canvas height, 0.08 * 1080, and so is the same for every
    // row.
    EXPECT_NEAR(ScreenUtils::GetLongPhonePaddingUI(), 86.4f, 1e-3f);
  }
}

TEST_F(ScreenUtilsTest, TheWorldAreaIsWhatTheMainCameraShows) {
  SetScreen(2340, 1080);
  ExpectNear(ScreenUtils::ScreenSize(), {10 * 2340.0f / 1080, 10});
  EXPECT_NEAR(ScreenUtils::ScreenWidth(0.5f), 5 * 2340.0f / 1080, 1e-4f);
  EXPECT_NEAR(ScreenUtils::ScreenHeight(0.7f), 7, 1e-4f);
  EXPECT_NEAR(ScreenUtils::ConstantValue(0.8f), 8, 1e-4f);  // the shorter side, landscape: the height
  // The same 8 percent, here of a world height of 10.
  EXPECT_NEAR(ScreenUtils::GetLongPhonePadding(), 0.8f, 1e-4f);
  // Fractions count from the lower left with y upwards, so (0, 1) is the top-left corner, and
  // (0.5, 0.5) is the camera's centre.
  ExpectNear(ScreenUtils::GetScreenInWorldPoint(0, 1), {-5 * 2340.0f / 1080, 5, 0});
  ExpectNear(ScreenUtils::GetScreenInWorldPoint(0.5f, 0.5f), {0, 0, 0});

  SetScreen(1080, 1920);  // portrait: the width is the shorter side
  // The height stays 10 world units, so the width is 10 * 1080 / 1920 = 5.625, and that is now the
  // base of the constant.
  EXPECT_NEAR(ScreenUtils::ConstantValue(1), 10 * 1080.0f / 1920, 1e-4f);
}

TEST_F(ScreenUtilsTest, PointsAndPixelsConvertByTheCanvasHeightOverTheWorldHeight) {
  SetScreen(1920, 1080);
  // Half the visible height is 6, so the factor is 1080 / 12 = 90. The z component is scaled by it
  // as well.
  Camera().orthographicSize = 6;  // 12 world units high: 90 UI units per world unit
  EXPECT_NEAR(ScreenUtils::PointsToPixels(2.0f), 180, 1e-3f);
  ExpectNear(ScreenUtils::PointsToPixels(qe::Vec2{1, -2}), {90, -180}, 1e-3f);
  ExpectNear(ScreenUtils::PointsToPixels(qe::Vec3{1, 2, 3}), {90, 180, 270}, 1e-3f);
  EXPECT_NEAR(ScreenUtils::PixelsToPoints(45), 0.5f, 1e-5f);
  ExpectNear(ScreenUtils::PixelsToPoint(qe::Vec2{90, 180}), {1, 2});
  ExpectNear(ScreenUtils::PixelsToPoint(qe::Vec3{90, 180, -90}), {1, 2, -1});
}

TEST_F(ScreenUtilsTest, AScreenFractionBecomesAPixelPosition) {
  SetScreen(1920, 1080);
  ExpectNear(ScreenUtils::GetUIScreenPosition(0.25f, 0.5f), {480, 540, 0});
}

}  // namespace
}  // namespace StageUtils
