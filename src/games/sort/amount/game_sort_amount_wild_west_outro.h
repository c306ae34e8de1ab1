// The WildWest amount game's outro: the wagons close their covers over the goods and the train pulls
// out to the left, with the fanfare.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/amount/game_sort_amount_wild_west_train.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountWildWestOutro : public WildWestTrain {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountWildWestOutro"};
  static void Describe(qe::Fields<GameSortAmountWildWestOutro>& fields) { WildWestTrain::Describe(fields); }

  void Play() override;
  qe::Routine AnimationFinished(float dt) override;
};

}  // namespace QuilloryApp::GameSortAmount
