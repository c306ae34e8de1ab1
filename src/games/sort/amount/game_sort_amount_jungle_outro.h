// The Jungle amount game's outro: every creature, holding what it was given, dances its "out" at an
// easy pace while the shelf leaves and the fanfare sounds.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp {

class GameSortAmountOutroAnimationJungle : public BaseSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountOutroAnimationJungle"};
  static void Describe(qe::Fields<GameSortAmountOutroAnimationJungle>& fields) {
    fields.Base<BaseSceneAnimation>().Field("slots", &GameSortAmountOutroAnimationJungle::slots);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;  // objects carrying the creatures' skeletons

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp
