// A cupboard whose shelves open when an item comes: each thing jumps onto its place (0.6 s, 1.6
// high) and disappears inside, 0.2, 0.4 and 0.6 s after the shelves open. The item is tagged at once;
// after 1.4 s the shelves close and the item is reported. The shelves' sound plays as they open and
// as they close.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountAsiaSlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountAsiaSlot"};
  static void Describe(qe::Fields<GameSortAmountAsiaSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("shelfs", &GameSortAmountAsiaSlot::shelfs)
        .Field("shelfSound", &GameSortAmountAsiaSlot::shelfSound);
  }

  std::vector<qe::Weak<qe::GameObject>> shelfs;  // each shows its child "opened" while open
  qe::AudioClipRef shelfSound;

  void InstallItem(qe::GameObject& item) override;

 private:
  void SetShelvesOpen(bool open);
  qe::Routine JumpInAfter(qe::Weak<qe::GameObject> picture, qe::Weak<qe::GameObject> target, float delay,
                          qe::AudioClipRef sound);
};

}  // namespace QuilloryApp::GameSortAmount
