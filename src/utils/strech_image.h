// Sizes an interface image after a reference rectangle every frame: the reference's size less the
// offsets, or fixed sizes, or a fixed width with the image's own starting aspect; on screens more than
// twice as wide as high the width gives up 8% of the reference's height. Sizes are size deltas.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class StrechImage : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"StrechImage"};
  static void Describe(qe::Fields<StrechImage>& fields) {
    fields.Field("imageToStrech", &StrechImage::imageToStrech)
        .Field("offsetX", &StrechImage::offsetX)
        .Field("offsetY", &StrechImage::offsetY)
        .Field("strechRelativeToWidth", &StrechImage::strechRelativeToWidth)
        .Field("staticWidth", &StrechImage::staticWidth)
        .Field("staticHeight", &StrechImage::staticHeight)
        .Field("considerDeviceRatio", &StrechImage::considerDeviceRatio)
        .Field("relativeRect", &StrechImage::relativeRect);
  }

  static constexpr float kLongScreenShortening = 0.08f;  // of the reference's height

  qe::Weak<qe::Image> imageToStrech;  // taken from its own object when it starts
  float offsetX = 0;
  float offsetY = 0;
  // Above 0: the image gets this width and the height that keeps its starting aspect.
  float strechRelativeToWidth = 0;
  // Above 0: fixed sizes in place of the reference's.
  float staticWidth = 0;
  float staticHeight = 0;
  bool considerDeviceRatio = true;
  qe::Weak<qe::RectTransform> relativeRect;
  // The image's size when it started.
  float imageWidth = 0;
  float imageHeight = 0;

  // The screen's width over its height is above 2.
  static bool IsDeviceRatioBiggerThan2();

 protected:
  void Start() override;
  void Update() override;
};
