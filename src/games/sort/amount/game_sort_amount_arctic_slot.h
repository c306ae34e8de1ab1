// An ice floe where each thing hops up and drops into its place: a first hop to a point one unit
// above the place, then, with the right sound, the drop. The first hops take 0.18, 0.38 and 0.58 s
// for the first, second and third picture; every drop of an item takes 0.18 s + 0.2 s for each of its
// pictures (0.78 s with three). The item is tagged at once and reported after 0.5 s.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountArcticSlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountArcticSlot"};
  static void Describe(qe::Fields<GameSortAmountArcticSlot>& fields) { fields.Base<BaseSlot>(); }

  void InstallItem(qe::GameObject& item) override;

 private:
  // The point above the picture's place that its first hop ends at; it stays in the scene.
  qe::GameObject& Waypoint(const Picture& picture);
};

}  // namespace QuilloryApp::GameSortAmount
