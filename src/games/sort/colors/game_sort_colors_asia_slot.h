// A box with a lid: it opens as the item hops in, stays open for half a second, and closes over the
// item, which stays in the box. At the end of the game the lid opens again.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "games/sort/sorting_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsAsiaSlot : public SortingSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsAsiaSlot"};
  static void Describe(qe::Fields<GameSortColorsAsiaSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("openCoverSound", &GameSortColorsAsiaSlot::openCoverSound)
        .Field("closeCoverSound", &GameSortColorsAsiaSlot::closeCoverSound)
        .Field("coverOpened", &GameSortColorsAsiaSlot::coverOpened)
        .Field("coverClosed", &GameSortColorsAsiaSlot::coverClosed);
  }

  qe::AudioClipRef openCoverSound;
  qe::AudioClipRef closeCoverSound;
  qe::Weak<qe::GameObject> coverOpened;
  qe::Weak<qe::GameObject> coverClosed;

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;

 private:
  void OpenCover();
  void CloseCover();
};

}  // namespace QuilloryApp::GameSortColors
