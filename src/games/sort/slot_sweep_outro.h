// The end-of-game scene that the sorting games share: the filled slots play their own outro, one
// after another or all at once, the fanfare starts, and after 1.8 s the controller is told that the
// outro is over (the reward popup follows). Each biome's outro chooses the pace and its sound.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp {

class SlotSweepOutro : public BaseSceneAnimation {
 public:
  // The fields of every outro derived from this one (a biome outro with fields of its own calls it
  // from its own `Describe`).
  template <class Outro>
  static void Describe(qe::Fields<Outro>& fields) {
    fields.template Base<BaseSceneAnimation>().Field("slots", &SlotSweepOutro::slots);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;  // in the order they play

  qe::Routine AnimationFinished(float dt) override;

 protected:
  // The pace of a sweep: 0.3 s from one slot to the next.
  static constexpr float kSweepStep = 0.3f;
  static constexpr float kFanfareDelay = 0.2f;
  static constexpr float kFinishSeconds = 1.8f;

  // The k-th slot (k = 1, 2, ...) plays its outro k × step seconds from now; with step 0 all of
  // them play at once. Then the fanfare after `fanfareDelay` and the report after `finishSeconds`.
  void PlaySlotsAndFinish(float step, float fanfareDelay = kFanfareDelay, float finishSeconds = kFinishSeconds);

 private:
  qe::Routine PlaySlotOutroAfter(qe::Weak<qe::GameObject> slot, float delay);
};

}  // namespace QuilloryApp
