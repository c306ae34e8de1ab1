// The picture spins a full turn every `animationTime` seconds (counter-clockwise when
// `clockwiseDirection` is off), without end.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/types/picture_turn.h"

namespace QuilloryApp::GameSortTypes {

class GameSortTypesItemAnimation : public PictureTurn {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortTypesItemAnimation"};
  static void Describe(qe::Fields<GameSortTypesItemAnimation>& fields) {
    fields.Field("animationTime", &GameSortTypesItemAnimation::animationTime)
        .Field("clockwiseDirection", &GameSortTypesItemAnimation::clockwiseDirection);
  }

  GameSortTypesItemAnimation() { animationTime = 13; }

 protected:
  void Turn(qe::GameObject& picture, qe::Uid128 id) override;
};

}  // namespace QuilloryApp::GameSortTypes
