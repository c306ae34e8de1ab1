// The end of the Arctic amount game: the floes drift off to the right one after another, 0.3 s
// apart, each over 3 s and each with its puff of snow (the particle system of the same index in
// `particles`, activated and played as its floe sets off); the fanfare and the outro's sound start at
// once, and the end is reported after 3 s. A floe without a particle system of its index stays
// where it is.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/particles/particle_burst.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountArcticOutro : public BaseSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountArcticOutro"};
  static void Describe(qe::Fields<GameSortAmountArcticOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("slots", &GameSortAmountArcticOutro::slots)
        .Field("particles", &GameSortAmountArcticOutro::particles)
        .Field("outSound", &GameSortAmountArcticOutro::outSound);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;         // in the order they leave
  std::vector<qe::Weak<qe::ParticleBurst>> particles;  // one per slot, same order
  qe::AudioClipRef outSound;

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;

 private:
  qe::Routine DriftOffAfter(qe::Weak<qe::GameObject> slot, qe::Weak<qe::ParticleBurst> puff, float delay);
};

}  // namespace QuilloryApp::GameSortAmount
