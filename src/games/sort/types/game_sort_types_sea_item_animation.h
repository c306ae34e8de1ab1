// The picture rocks like a thing afloat: to +7° and to −7° (the other way round when
// `clockwiseDirection` is off), `animationTime` seconds each way, eased in and out, without end.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/types/picture_turn.h"

namespace QuilloryApp::GameSortTypes {

class GameSortTypesSeaItemAnimation : public PictureTurn {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortTypesSeaItemAnimation"};
  static void Describe(qe::Fields<GameSortTypesSeaItemAnimation>& fields) {
    fields.Field("animationTime", &GameSortTypesSeaItemAnimation::animationTime)
        .Field("clockwiseDirection", &GameSortTypesSeaItemAnimation::clockwiseDirection);
  }

  GameSortTypesSeaItemAnimation() { animationTime = 2; }

 protected:
  void Turn(qe::GameObject& picture, qe::Uid128 id) override;
};

}  // namespace QuilloryApp::GameSortTypes
