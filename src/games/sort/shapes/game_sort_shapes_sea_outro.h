// The sea outro: two fish, hidden until now, pop up one after the other and swim away, the left one
// to the left, the right one to the right.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/shapes/shape_outro.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesSeaOutro : public ShapeOutro {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesSeaOutro"};
  static void Describe(qe::Fields<GameSortShapesSeaOutro>& fields) {
    fields.Base<BaseSceneAnimation>()
        .Field("skeletonLeft", &GameSortShapesSeaOutro::skeletonLeft)
        .Field("skeletonRight", &GameSortShapesSeaOutro::skeletonRight)
        .Field("soundAppear", &GameSortShapesSeaOutro::soundAppear);
  }

  qe::Weak<qe::SkeletonAnimation> skeletonLeft;
  qe::Weak<qe::SkeletonAnimation> skeletonRight;
  qe::AudioClipRef soundAppear;

 protected:
  std::vector<qe::GameObject*> Actors() const override;
  // The left fish; the right one follows 0.8 s later.
  void OwnStep() override;

 private:
  // The fish pops up and then swims along x to `x` in `seconds`.
  void SwimAway(const qe::Weak<qe::SkeletonAnimation>& fish, float x, float seconds);
};

}  // namespace QuilloryApp::GameSortShapes
