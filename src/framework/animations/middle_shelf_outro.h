// The game outro of a middle-shelf game: every group slot plays its outro, then a sound, and the
// fanfare after 0.1 s.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class MiddleShelfOutro : public ShelfSceneAnimation {
 public:
  std::vector<qe::Weak<qe::GameObject>> slots;  // objects carrying an OutroSlot
  qe::AudioClipRef outroSound;

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
