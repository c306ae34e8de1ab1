// The small coloured model of the finished picture in a corner. A tap on it brings it large to the
// centre, over the picture; another tap sends it back. Taps while it moves are ignored.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/document/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_events.h"

namespace QuilloryApp::ColoringGame {

class GameColoringMainImagePrefab;

class GameColoringImagePreview : public qe::Component, public qe::PointerDownHandler {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameColoringImagePreview"};
  static void Describe(qe::Fields<GameColoringImagePreview>& fields) {
    fields.Field("outline", &GameColoringImagePreview::outline)
        .Field("bg", &GameColoringImagePreview::bg)
        .Field("mainImage", &GameColoringImagePreview::mainImage)
        .Field("isInCorner", &GameColoringImagePreview::isInCorner)
        .Field("isAnimated", &GameColoringImagePreview::isAnimated)
        .Field("initPosition", &GameColoringImagePreview::initPosition)
        .Field("outlinePreviews", &GameColoringImagePreview::outlinePreviews);
  }

  qe::Weak<qe::GameObject> outline;
  qe::Weak<qe::GameObject> bg;
  qe::Weak<GameColoringMainImagePrefab> mainImage;
  bool isInCorner = true;
  bool isAnimated = false;
  qe::Vec3 initPosition{};
  std::vector<qe::SpriteRef> outlinePreviews;

  // Takes the model picture: finished colours, no colliders, on the shelf's layer at 0.4 of its size.
  void InitPreview(GameColoringMainImagePrefab& model);
  void OnPointerDown(const qe::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  void MoveToCenter();
  void MoveToCorner();
  // Moves to `to` in 0.4 s while the frame and the model scale; `arrived` runs at the end of the move.
  void Travel(qe::Vec3 to, float backgroundScale, float modelScale, void (*arrived)(GameColoringImagePreview&));
  void ShowCornerLook();
  void ShowFullSizeLook();
  void SetColliderSize(float side);
};

}  // namespace QuilloryApp::ColoringGame
