// A palm that birds fly to: the right sound plays once as the item is taken, and each bird flies
// to its perch flapping ("put"), 2.5, 2.7 and 2.9 s for the first, second and third picture, and
// sits there ("idle"). The item is tagged and reported after 3.6 s. The slot keeps the birds it
// was given and the last item's sound for the round outro, which sends them all off again.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmoutnDesertSlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmoutnDesertSlot"};
  static void Describe(qe::Fields<GameSortAmoutnDesertSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("tempAudioClip", &GameSortAmoutnDesertSlot::tempAudioClip)
        .Field("tempSkeletons", &GameSortAmoutnDesertSlot::tempSkeletons);
  }

  qe::AudioClipRef tempAudioClip;                              // the last taken item's right sound
  std::vector<qe::Weak<qe::SkeletonAnimation>> tempSkeletons;  // every picture the slot was given

  void InstallItem(qe::GameObject& item) override;
};

}  // namespace QuilloryApp::GameSortAmount
