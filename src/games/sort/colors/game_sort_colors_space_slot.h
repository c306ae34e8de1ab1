// A planet that the delivered things settle on: each picture slides into place and is replaced by
// the same thing drawn into the planet's skeleton, which then plays that thing's own idle animation
// on a track of its own.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/document/component_registry.h"
#include "games/sort/skeleton_load_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsSpaceSlot : public SkeletonLoadSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsSpaceSlot"};
  static void Describe(qe::Fields<GameSortColorsSpaceSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("skeleton", &GameSortColorsSpaceSlot::skeleton)
        .Field("putSound", &GameSortColorsSpaceSlot::putSound)
        .Field("track", &GameSortColorsSpaceSlot::track);
  }

  qe::AudioClipRef putSound;  // kept for the scenes that set it; the placing plays the item's sound
  int track = 0;              // the next free animation track

  void PlayOutro() override;

 protected:
  // Hides the five kinds of things.
  void Start() override;
  // Starts the thing's idle animation on the next free track.
  void Loaded(const std::string& identifier) override;
};

}  // namespace QuilloryApp::GameSortColors
