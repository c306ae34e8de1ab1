// The WildWest amount game's intro: the train pulls in from the right and stops in the middle of the
// screen, then its wagons open their covers one after another for the goods.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/amount/game_sort_amount_wild_west_train.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountWildWestIntro : public WildWestTrain {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountWildWestIntro"};
  static void Describe(qe::Fields<GameSortAmountWildWestIntro>& fields) { WildWestTrain::Describe(fields); }

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp::GameSortAmount
