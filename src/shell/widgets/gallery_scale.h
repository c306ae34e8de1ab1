// A gentle pulse: when it starts, its object's scale swings to (`scale`, `scale`) over `duration`
// with `ease` and back, for as long as the object lives. Its tweens end with it.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class GalleryScale : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"GalleryScale"};
  static void Describe(qe::Fields<GalleryScale>& fields) {
    fields.Field("ease", &GalleryScale::ease)
        .Field("scale", &GalleryScale::scale)
        .Field("duration", &GalleryScale::duration);
  }

  qe::Ease ease = qe::kDefaultEase;
  float scale = 1;
  float duration = 1;

 protected:
  void Start() override;
  void OnDestroy() override;
};
