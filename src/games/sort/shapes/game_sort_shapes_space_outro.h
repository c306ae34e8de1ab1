// The space outro: the astronaut, hidden until now, pops up and celebrates while the rocket flies
// off to the upper left.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/shapes/shape_outro.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesSpaceOutro : public ShapeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesSpaceOutro"};
  static void Describe(qe::Fields<GameSortShapesSpaceOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("skeleton", &GameSortShapesSpaceOutro::skeleton)
        .Field("soundAppear", &GameSortShapesSpaceOutro::soundAppear)
        .Field("rocket", &GameSortShapesSpaceOutro::rocket);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;
  qe::AudioClipRef soundAppear;
  qe::Weak<qe::GameObject> rocket;

 protected:
  std::vector<qe::GameObject*> Actors() const override;
  void OwnStep() override;
};

}  // namespace QuilloryApp::GameSortShapes
