// The jungle outro: the monkey, hidden until now, leaps in from the right in one big jump and
// celebrates.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/shapes/shape_outro.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesJungleOutro : public ShapeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesJungleOutro"};
  static void Describe(qe::Fields<GameSortShapesJungleOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("skeleton", &GameSortShapesJungleOutro::skeleton)
        .Field("soundMonkey", &GameSortShapesJungleOutro::soundMonkey);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;
  qe::AudioClipRef soundMonkey;

 protected:
  std::vector<qe::GameObject*> Actors() const override;
  void OwnStep() override;
};

}  // namespace QuilloryApp::GameSortShapes
