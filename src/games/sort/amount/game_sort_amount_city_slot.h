// A shop window or a toy box in town: each thing slides into its place, 0.2, 0.4 and 0.6 s for the
// first, second and third picture, pops to full size with the right sound, and casts its shadow
// from the start of its move. The item is tagged and reported after 0.5 s.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountCitySlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountCitySlot"};
  static void Describe(qe::Fields<GameSortAmountCitySlot>& fields) { fields.Base<BaseSlot>(); }

  void InstallItem(qe::GameObject& item) override;
};

}  // namespace QuilloryApp::GameSortAmount
