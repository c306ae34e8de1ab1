// A round intro on the top shelf: the items come down into their homes one after the other.
#pragma once

#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class TopShelfRoundIntro : public ShelfSceneAnimation {
 public:
  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
