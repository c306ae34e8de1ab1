// A round intro on the top shelf: the items come down into their homes one after the other.
#pragma once

#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class TopShelfRoundIntro : public ShelfSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"TopShelfRoundIntro"};
  static void Describe(qe::Fields<TopShelfRoundIntro>& fields) { fields.Base<BaseSceneAnimation>(); }

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
