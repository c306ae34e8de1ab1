// The Sea amount game's round intro: the round's things slide onto the shelf while the boats drop in
// from above, one after another, 0.3 s apart.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "framework/animations/shelf_scene_animation.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmoutnSeaRoundIntro : public ShelfSceneAnimation {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmoutnSeaRoundIntro"};
  static void Describe(qe::Fields<GameSortAmoutnSeaRoundIntro>& fields) {
    fields.Base<BaseSceneAnimation>().Field("slots", &GameSortAmoutnSeaRoundIntro::slots);
  }

  std::vector<qe::Weak<qe::GameObject>> slots;  // the boats' slots, in the order they come

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp::GameSortAmount
