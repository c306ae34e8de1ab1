// The Space amount game's outro: the loaded rockets take off one after another, 0.3 s apart, each with
// its own roar, while the shelf leaves and the fanfare sounds.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountSpaceOutro : public BaseSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountSpaceOutro"};
  static void Describe(qe::Fields<GameSortAmountSpaceOutro>& fields) {
    fields.Base<BaseSceneAnimation>().Field("slots", &GameSortAmountSpaceOutro::slots);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;  // the rockets' slots, in the order they take off

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;

 private:
  qe::Routine LaunchAfter(qe::Weak<qe::GameObject> slot, float delay);
};

}  // namespace QuilloryApp::GameSortAmount
