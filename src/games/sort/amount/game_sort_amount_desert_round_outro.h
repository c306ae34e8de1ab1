// The end of a Desert amount round: every palm's last sound plays, and every bird it was ever given
// flies off flapping ("put"), up by a screen height and a tenth of its x further out, in 2 s; on
// arrival its animation is cleared. Birds of earlier rounds fly on again from where they are. The
// end is reported after 1.5 s, while the birds are still on their way.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountDesertRoundOutro : public BaseSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountDesertRoundOutro"};
  static void Describe(qe::Fields<GameSortAmountDesertRoundOutro>& fields) {
    fields.Base<BaseSceneAnimation>().Field("slots", &GameSortAmountDesertRoundOutro::slots);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;  // each with a GameSortAmoutnDesertSlot

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp::GameSortAmount
