// The Sea amount game's round outro: the filled boats rise out of the picture one after another,
// 0.3 s apart, to come back empty with the next round. After the fifth round they stay.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountSeaRoundOutro : public BaseSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountSeaRoundOutro"};
  static void Describe(qe::Fields<GameSortAmountSeaRoundOutro>& fields) {
    fields.Base<BaseSceneAnimation>().Field("slots", &GameSortAmountSeaRoundOutro::slots);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;  // the boats' slots, in the order they leave

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp::GameSortAmount
