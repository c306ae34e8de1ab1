/*
 * Start records the image's starting size, and Update works out each side on its own every frame:
 * a fixed size above 0 wins, otherwise the reference's side less its offset is used. The
 * shortening for long screens comes last, so it also reduces a fixed width.
 */
#include "utils/strech_image.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

bool StrechImage::IsDeviceRatioBiggerThan2() {
  const qe::ScreenInfo& screen = qe::Engine::Current().Screen();
  // The casts keep the fraction: 2340 × 1080 gives about 2.17, while integer division would give 2
  // and fail the test.
  return static_cast<float>(screen.width) / static_cast<float>(screen.height) > 2;
}

void StrechImage::Start() {
  imageToStrech = GetGameObject().GetComponent<qe::Image>();
  if (const auto* rect = GetGameObject().GetComponent<qe::RectTransform>()) {
    imageWidth = rect->sizeDelta.x;
    imageHeight = rect->sizeDelta.y;
  }
}

void StrechImage::Update() {
  qe::Image* image = imageToStrech.Get();
  auto* imageRect = image ? image->GetGameObject().GetComponent<qe::RectTransform>() : nullptr;
  if (!imageRect) return;
  // An image that started without width has no aspect to keep.
  if (strechRelativeToWidth > 0 && imageWidth > 0) {
    // Stored in the fields, so these values replace any configured fixed sizes and stay in force
    // on later frames.
    staticWidth = strechRelativeToWidth;
    staticHeight = imageHeight * strechRelativeToWidth / imageWidth;
  }
  const bool shorten = considerDeviceRatio && IsDeviceRatioBiggerThan2();
  const qe::RectTransform* reference = relativeRect.Get();
  // Without its reference the image keeps its size, unless nothing of the reference is needed.
  if (!reference && (staticWidth <= 0 || staticHeight <= 0 || shorten)) return;
  float width = staticWidth > 0 ? staticWidth : reference->sizeDelta.x - offsetX;
  const float height = staticHeight > 0 ? staticHeight : reference->sizeDelta.y - offsetY;
  // The check above guarantees a reference here. With one 1080 high, the width loses 86.4.
  if (shorten) width -= kLongScreenShortening * reference->sizeDelta.y;
  imageRect->sizeDelta = {width, height};
}
