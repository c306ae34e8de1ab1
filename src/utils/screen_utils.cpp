/*
 * Derives all screen measures from two readings: the engine's pixel size and the world point the
 * main camera shows at a screen corner. ScreenSizeUI scales the pixels to a canvas height,
 * ScreenSize gives the visible world area, and the conversions divide one height by the other.
 * Nothing is cached, so a result held across a resize or a camera change goes stale.
 */
#include "utils/screen_utils.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace StageUtils {

qe::Vec2 ScreenUtils::ScreenSizeInPixels() { return qe::ScreenPixels(qe::Engine::Current()); }

qe::Vec2 ScreenUtils::ScreenSizeUI(float canvasHeight) {
  const qe::Vec2 pixels = ScreenSizeInPixels();
  // One factor serves both axes, which keeps the aspect: 1280 × 720 pixels on a 1080-high canvas
  // give a scale of 1.5 and a size of 1920 × 1080.
  const float scale = canvasHeight / pixels.y;
  return {scale * pixels.x, scale * pixels.y};
}

float ScreenUtils::ScreenWidthUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).x * multiplier;
}

float ScreenUtils::ScreenHeightUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).y * multiplier;
}

float ScreenUtils::ConstantValueUI(float multiplier) {
  const qe::Vec2 size = ScreenSizeUI();
  return std::min(size.x * multiplier, size.y * multiplier);
}

qe::Vec3 ScreenUtils::GetUIScreenPosition(float x, float y) {
  const qe::Vec2 pixels = ScreenSizeInPixels();
  return {pixels.x * x, pixels.y * y, 0};
}

qe::Vec2 ScreenUtils::ScreenSize() {
  // Screen pixels count from the top-left corner here, so the top-right corner is (W, 0).
  const qe::Vec3 corner = qe::Camera::Main().ScreenToWorldPoint({ScreenWidthInPixels(), 0});
  // The corner is half the extent only while the camera is centred on the origin; a camera moved
  // aside would add twice its own position to the result.
  return {2 * corner.x, 2 * corner.y};
}

float ScreenUtils::ScreenWidth(float multiplier) { return ScreenSize().x * multiplier; }

float ScreenUtils::ScreenHeight(float multiplier) { return ScreenSize().y * multiplier; }

float ScreenUtils::ConstantValue(float multiplier) {
  const qe::Vec2 size = ScreenSize();
  return std::min(size.y * multiplier, size.x * multiplier);
}

// Subtracting 0.5 puts the middle of the screen at the origin: with a visible area of 20 × 10, (1,
// 0.5) becomes (10, 0).
qe::Vec3 ScreenUtils::GetScreenInWorldPoint(float x, float y) {
  const qe::Vec2 size = ScreenSize();
  return {(x - 0.5f) * size.x, (y - 0.5f) * size.y, 0};
}

// Heights alone decide the factor: a visible world height of 10 gives 108 UI units per world unit.
float ScreenUtils::PointsToPixelsFactor() { return ScreenSizeUI().y / ScreenSize().y; }

float ScreenUtils::PointsToPixels(float points) { return points * PointsToPixelsFactor(); }

qe::Vec2 ScreenUtils::PointsToPixels(qe::Vec2 points) { return points * PointsToPixelsFactor(); }

qe::Vec3 ScreenUtils::PointsToPixels(qe::Vec3 points) { return points * PointsToPixelsFactor(); }

float ScreenUtils::PixelsToPoints(float pixels) { return pixels / PointsToPixelsFactor(); }

qe::Vec2 ScreenUtils::PixelsToPoint(qe::Vec2 pixels) { return pixels / PointsToPixelsFactor(); }

qe::Vec3 ScreenUtils::PixelsToPoint(qe::Vec3 pixels) { return pixels / PointsToPixelsFactor(); }

ScreenType ScreenUtils::GetScreenType() {
  const qe::Vec2 pixels = ScreenSizeInPixels();
  const float ratio = std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y);
  // The floats nearest to 1.55 and 1.9 lie just below the double limits, which is what settles
  // screens exactly on a limit.
  const double widened = ratio;
  if (widened < kTabletLimit) return ScreenType::Tablet;
  if (widened > kLongPhoneLimit) return ScreenType::LongPhone;
  return ScreenType::Phone;
}

float ScreenUtils::GetLongPhonePaddingUI() { return ScreenSizeUI().y * kLongPhonePadding; }

float ScreenUtils::GetLongPhonePadding() { return ScreenSize().y * kLongPhonePadding; }

}  // namespace StageUtils
