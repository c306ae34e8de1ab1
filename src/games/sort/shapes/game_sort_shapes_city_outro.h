// The city outro: the runner sets off and runs away to the lower right, out of the picture.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/shapes/shape_outro.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesCityOutro : public ShapeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesCityOutro"};
  static void Describe(qe::Fields<GameSortShapesCityOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("skeleton", &GameSortShapesCityOutro::skeleton)
        .Field("soundAppear", &GameSortShapesCityOutro::soundAppear);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;
  qe::AudioClipRef soundAppear;

 protected:
  void OwnStep() override;
};

}  // namespace QuilloryApp::GameSortShapes
