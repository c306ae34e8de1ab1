// A box whose lid stands open: the item hops in and disappears inside. At the end of the game the
// lid jumps shut onto the place where a closed lid sits, with its sound as it lands.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "games/sort_colors/color_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsCitySlot : public ColorSlot {
 public:
  qe::AudioClipRef coverSound;
  qe::Weak<qe::GameObject> coverOpened;  // the lid, standing open
  qe::Weak<qe::GameObject> coverClosed;  // where the shut lid sits

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
};

}  // namespace QuilloryApp::GameSortColors
