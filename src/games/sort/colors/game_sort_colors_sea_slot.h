// A little boat that bobs on the water: its hatch swings open as the item hops in and disappears
// inside, and shuts again. At the end of the game the boats sail off to the right.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/ease.h"
#include "games/sort/sorting_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsSeaSlot : public SortingSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsSeaSlot"};
  static void Describe(qe::Fields<GameSortColorsSeaSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("openCoverSound", &GameSortColorsSeaSlot::openCoverSound)
        .Field("closeCoverSound", &GameSortColorsSeaSlot::closeCoverSound)
        .Field("cover", &GameSortColorsSeaSlot::cover)
        .Field("slotHolder", &GameSortColorsSeaSlot::slotHolder)
        .Field("skeleton", &GameSortColorsSeaSlot::skeleton);
  }

  qe::AudioClipRef openCoverSound;
  qe::AudioClipRef closeCoverSound;
  qe::Weak<qe::GameObject> cover;       // the hatch's hinge
  qe::Weak<qe::GameObject> slotHolder;  // what bobs
  qe::Weak<qe::SkeletonAnimation> skeleton;

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;

 protected:
  // Starts "idle", moves the slot's other children into the holder and starts its bobbing.
  void Start() override;

 private:
  void TurnCover(float degrees, const qe::AudioClipRef& sound, qe::Ease ease);
};

}  // namespace QuilloryApp::GameSortColors
