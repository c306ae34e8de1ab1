// The Asian hole's two little doors fold open (to no width) as a piece comes, and unfold after it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/base_slot_animation.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesAsiaSlotAnimation : public BaseSlotAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesAsiaSlotAnimation"};
  static void Describe(qe::Fields<GameSortShapesAsiaSlotAnimation>& fields) {
    fields.Field("leftDoor", &GameSortShapesAsiaSlotAnimation::leftDoor)
        .Field("rightDoor", &GameSortShapesAsiaSlotAnimation::rightDoor)
        .Field("openWindow", &GameSortShapesAsiaSlotAnimation::openWindow)
        .Field("closeWindow", &GameSortShapesAsiaSlotAnimation::closeWindow);
  }

  qe::Weak<qe::GameObject> leftDoor;
  qe::Weak<qe::GameObject> rightDoor;
  qe::AudioClipRef openWindow;
  qe::AudioClipRef closeWindow;

  void BeforeInstallAnimation() override;
  void AfterInstallAnimation() override;
  void FinalAnimaiton() override {}

 private:
  // Both doors to the x scale `width` in 0.2 s, with `sound`.
  void SetDoorsWidth(float width, const qe::AudioClipRef& sound);
};

}  // namespace QuilloryApp::GameSortShapes
