// The game outro of a middle-shelf game: every group slot plays its outro, then a sound, and the
// fanfare after 0.1 s.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp {

class MiddleShelfOutro : public ShelfSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"MiddleShelfOutro"};
  static void Describe(qe::Fields<MiddleShelfOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("slots", &MiddleShelfOutro::slots)
        .Field("outroSound", &MiddleShelfOutro::outroSound);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;  // objects carrying an OutroSlot
  qe::AudioClipRef outroSound;

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
