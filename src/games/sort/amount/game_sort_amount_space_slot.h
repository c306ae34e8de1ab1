// A rocket on its launch pad that is loaded with the things it is given: each picture slides into
// its seat, one after another. Wings come in pairs, both of a pair at once. At the end of the game
// the rocket takes off (the outro reads its skeleton and sound).
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort/amount/amount_slot.h"

namespace QuilloryApp::GameSortAmount {

class GameSortAmountSpaceSlot : public AmountSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortAmountSpaceSlot"};
  static void Describe(qe::Fields<GameSortAmountSpaceSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("skeleton", &GameSortAmountSpaceSlot::skeleton)
        .Field("rocketSound", &GameSortAmountSpaceSlot::rocketSound);
  }

  qe::Weak<qe::SkeletonAnimation> skeleton;  // the rocket
  qe::AudioClipRef rocketSound;              // its take-off

  void InstallItem(qe::GameObject& item) override;

 private:
  // A "wing" item's pictures "item-1" to "item-6" go in pairs, both of a pair at once, each pair with
  // the step of its place (1 and 2 the first, 5 and 6 the third) whether the pairs before it are
  // there or not; of a pair only the second wing sounds.
  void InstallWings(qe::GameObject& item);
};

}  // namespace QuilloryApp::GameSortAmount
