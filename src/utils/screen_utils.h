// The one place that measures the screen. Three coordinate systems meet here: device pixels; world
// units as the main camera shows them (centred on the origin); and UI units of a canvas 1080 units
// high on every device. Every call reads the current engine's screen size and main camera again.
#pragma once

#include "engine/core/math.h"
#include "utils/screen_type.h"

namespace StageUtils {

class ScreenUtils {
 public:
  static constexpr float kReferenceCanvasHeight = 1080;
  static constexpr float kLongPhonePadding = 0.08f;  // of the screen height
  static constexpr double kTabletLimit = 1.55;       // aspect ratios below it are tablets
  static constexpr double kLongPhoneLimit = 1.9;     // aspect ratios above it are long phones
  static constexpr float kDistanceToPutOnMove = 0.5f;
  static constexpr float kDistanceToPutOnRelease = 1.4f;

  // UI units of a canvas `canvasHeight` high, scaled to the screen height: the height is always
  // `canvasHeight`, the width follows the aspect (1920 on a 16:9 screen).
  static qe::Vec2 ScreenSizeUI(float canvasHeight = kReferenceCanvasHeight);
  static float ScreenWidthUI(float multiplier = 1, float canvasHeight = kReferenceCanvasHeight);
  static float ScreenHeightUI(float multiplier = 1, float canvasHeight = kReferenceCanvasHeight);
  // The shorter side of ScreenSizeUI() times `multiplier`.
  static float ConstantValueUI(float multiplier = 1);
  // A fraction of the screen (0 to 1 from the lower-left corner) as a pixel position from that corner.
  static qe::Vec3 GetUIScreenPosition(float x, float y);

  // The visible world area: twice the world point shown at the top-right screen corner.
  static qe::Vec2 ScreenSize();
  // ScreenWidth(0.5) is the world x of the right screen edge.
  static float ScreenWidth(float multiplier = 1);
  static float ScreenHeight(float multiplier = 1);
  // The shorter side of the visible world area times `multiplier`: for sizes and speeds that must look
  // the same on every screen.
  static float ConstantValue(float multiplier = 1);
  // A screen fraction (0 to 1 from the lower-left corner) as a world point around the origin.
  static qe::Vec3 GetScreenInWorldPoint(float x, float y);

  // World units ("points") to UI units of the 1080-high canvas ("pixels") and back.
  static float PointsToPixels(float points);
  static qe::Vec2 PointsToPixels(qe::Vec2 points);
  static qe::Vec3 PointsToPixels(qe::Vec3 points);
  static float PixelsToPoints(float pixels);
  static qe::Vec2 PixelsToPoint(qe::Vec2 pixels);
  static qe::Vec3 PixelsToPoint(qe::Vec3 pixels);

  // The screen class by the long side over the short side, in either orientation. The ratio is formed
  // in single precision and compared with the limits in double precision, so a screen of exactly 1.55
  // (1550 × 1000) is a tablet and one of exactly 1.9 (1900 × 1000) a phone.
  static ScreenType GetScreenType();
  static bool IsTablet() { return GetScreenType() == ScreenType::Tablet; }
  static bool IsPhone() { return GetScreenType() == ScreenType::Phone; }
  static bool IsLongPhone() { return GetScreenType() == ScreenType::LongPhone; }
  // The room long phones leave at the sides: 8% of the screen height (86.4 UI units), on every screen;
  // callers decide whether to apply it.
  static float GetLongPhonePaddingUI();
  static float GetLongPhonePadding();

  // A dragged item within this distance (x and y, world units) of its place is taken into it.
  static float GetDistanceToPutOnMove() { return kDistanceToPutOnMove; }
  // A released puzzle piece within this distance of its place counts as put.
  static float GetDistanceToPutOnRelease() { return kDistanceToPutOnRelease; }

 private:
  static qe::Vec2 ScreenSizeInPixels();
  static float ScreenWidthInPixels() { return ScreenSizeInPixels().x; }
  static float ScreenHeightInPixels() { return ScreenSizeInPixels().y; }
  // UI units per world unit: 1080 over the visible world height.
  static float PointsToPixelsFactor();
};

}  // namespace StageUtils
