// A round intro on the right shelf: the round's items slide in one after the other.
#pragma once

#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class RightShelfRoundIntroAnimation : public ShelfSceneAnimation {
 public:
  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
