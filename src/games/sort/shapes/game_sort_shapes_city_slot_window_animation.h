// The city hole's window slides up 2 units as a piece goes in, and back down after it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "framework/base_slot_animation.h"

namespace QuilloryApp::GameSortShapes {

// Opening and closing are the same slide with a different height, easing and sound, so a change to
// SlideWindow affects both directions.
class GameSortShapesCitySlotWindowAnimation : public BaseSlotAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesCitySlotWindowAnimation"};
  static void Describe(qe::Fields<GameSortShapesCitySlotWindowAnimation>& fields) {
    fields.Field("window", &GameSortShapesCitySlotWindowAnimation::window)
        .Field("openWindow", &GameSortShapesCitySlotWindowAnimation::openWindow)
        .Field("closeWindow", &GameSortShapesCitySlotWindowAnimation::closeWindow);
  }

  // The pane that moves. When it is gone the sound still plays, but nothing slides.
  qe::Weak<qe::GameObject> window;
  qe::AudioClipRef openWindow;
  qe::AudioClipRef closeWindow;

  void BeforeInstallAnimation() override;
  void AfterInstallAnimation() override;
  void FinalAnimaiton() override {}

 private:
  // `y` is the pane's final local height, not a distance to travel: 2 is open, 0 is shut, wherever
  // the pane is when the slide begins.
  void SlideWindow(float y, qe::Ease ease, const qe::AudioClipRef& sound);
};

}  // namespace QuilloryApp::GameSortShapes
