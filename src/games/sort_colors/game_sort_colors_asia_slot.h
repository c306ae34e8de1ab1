// A box with a lid: it opens as the item hops in, stays open for half a second, and closes over the
// item, which stays in the box. At the end of the game the lid opens again.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "games/sort_colors/color_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsAsiaSlot : public ColorSlot {
 public:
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
