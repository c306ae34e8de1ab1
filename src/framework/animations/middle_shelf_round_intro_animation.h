// A round intro on the middle shelf: the items that fit are found again and slide in.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class MiddleShelfRoundIntroAnimation : public ShelfSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"MiddleShelfRoundIntroAnimation"};
  static void Describe(qe::Fields<MiddleShelfRoundIntroAnimation>& fields) { fields.Base<BaseSceneAnimation>(); }

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
