// A wagon of the train: each thing given to it hops up and drops into the wagon, one after another.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountWildWestSlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountWildWestSlot"};
  static void Describe(qe::Fields<GameSortAmountWildWestSlot>& fields) { fields.Base<BaseSlot>(); }

  void InstallItem(qe::GameObject& item) override;
};

}  // namespace QuilloryApp::GameSortAmount
