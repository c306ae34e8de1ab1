// The Arctic outro: the animals hidden in the scene pop up together and celebrate.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/shapes/shape_outro.h"

namespace QuilloryApp::GameSortShapes {

// Supplies only the actors and the appearance step; the order and timing around them belong to
// `ShapeOutro`.
class GameSortShapesArcticOutro : public ShapeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesArcticOutro"};
  static void Describe(qe::Fields<GameSortShapesArcticOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("skeletons", &GameSortShapesArcticOutro::skeletons)
        .Field("soundAppear", &GameSortShapesArcticOutro::soundAppear);
  }

  // Weak, so the list does not keep the animals alive; both overrides skip an empty entry.
  std::vector<qe::Weak<qe::SkeletonAnimation>> skeletons;
  qe::AudioClipRef soundAppear;

 protected:
  // Plain pointers in list order, without nulls; they do not keep the objects alive either.
  std::vector<qe::GameObject*> Actors() const override;
  // Starts every animal in the same call, with no delay between them.
  void OwnStep() override;
};

}  // namespace QuilloryApp::GameSortShapes
