// The game outro of a right-shelf game: the shelf slides out and the fanfare sounds after 0.5 s.
#pragma once

#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class RightShelfOutro : public ShelfSceneAnimation {
 public:
  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
