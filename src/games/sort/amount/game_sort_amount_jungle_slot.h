// A jungle creature that takes the things it is given into its own drawing: each picture flies onto
// its place, fades, and the same thing appears drawn into the creature's skeleton (the drawing slot
// "s-<identifier>-<n>"), so the creature ends up holding one, two or three of them.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountJungleSlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountJungleSlot"};
  static void Describe(qe::Fields<GameSortAmountJungleSlot>& fields) {
    fields.Base<BaseSlot>().Field("skeleton", &GameSortAmountJungleSlot::skeleton);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;

  void InstallItem(qe::GameObject& item) override;

 protected:
  // Hides every thing the skeleton can draw and starts its "idle".
  void Start() override;
};

}  // namespace QuilloryApp::GameSortAmount
