// The game intro of a right-shelf game: the shelf slides in and the round's items slide onto it.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class RightShelfIntro : public ShelfSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"RightShelfIntro"};
  static void Describe(qe::Fields<RightShelfIntro>& fields) { fields.Base<BaseSceneAnimation>(); }

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
