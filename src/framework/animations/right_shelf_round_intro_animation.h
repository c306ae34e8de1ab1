// A round intro on the right shelf: the round's items slide in one after the other.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class RightShelfRoundIntroAnimation : public ShelfSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"RightShelfRoundIntroAnimation"};
  static void Describe(qe::Fields<RightShelfRoundIntroAnimation>& fields) { fields.Base<BaseSceneAnimation>(); }

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
