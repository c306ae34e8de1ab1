// The desert outro: the piñata sways gently from the start of the game; at the end the holes fade
// away and the piñata's skeleton plays its "out" once, with its sound.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/shapes/shape_outro.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesDesertOutro : public ShapeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesDesertOutro"};
  static void Describe(qe::Fields<GameSortShapesDesertOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("skeleton", &GameSortShapesDesertOutro::skeleton)
        .Field("soundEnd", &GameSortShapesDesertOutro::soundEnd)
        .Field("penataHolder", &GameSortShapesDesertOutro::penataHolder)
        .Field("slots", &GameSortShapesDesertOutro::slots);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;
  qe::AudioClipRef soundEnd;
  qe::Weak<qe::GameObject> penataHolder;
  std::vector<qe::Weak<qe::GameObject>> slots;  // objects whose sprites fade out

 protected:
  // Starts the sway: −1° to +1° and back, 3 s each way, without end.
  void Start() override;
  void BeginOwnStep() override;
  void OwnStep() override;
};

}  // namespace QuilloryApp::GameSortShapes
