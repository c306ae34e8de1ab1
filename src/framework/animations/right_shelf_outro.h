// The game outro of a right-shelf game: the shelf slides out and the fanfare sounds after 0.5 s.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class RightShelfOutro : public ShelfSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"RightShelfOutro"};
  static void Describe(qe::Fields<RightShelfOutro>& fields) { fields.Base<BaseSceneAnimation>(); }

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
