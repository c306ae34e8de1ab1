// The game intro of a right-shelf game: the shelf slides in and the round's items slide onto it.
#pragma once

#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class RightShelfIntro : public ShelfSceneAnimation {
 public:
  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
