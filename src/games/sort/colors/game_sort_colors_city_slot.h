// A box whose lid stands open: the item hops in and disappears inside. At the end of the game the
// lid jumps shut onto the place where a closed lid sits, with its sound as it lands.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "games/sort/sorting_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsCitySlot : public SortingSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsCitySlot"};
  static void Describe(qe::Fields<GameSortColorsCitySlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("coverSound", &GameSortColorsCitySlot::coverSound)
        .Field("coverOpened", &GameSortColorsCitySlot::coverOpened)
        .Field("coverClosed", &GameSortColorsCitySlot::coverClosed);
  }

  qe::AudioClipRef coverSound;
  qe::Weak<qe::GameObject> coverOpened;  // the lid, standing open
  qe::Weak<qe::GameObject> coverClosed;  // where the shut lid sits

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
};

}  // namespace QuilloryApp::GameSortColors
