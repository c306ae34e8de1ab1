// A planet that the delivered things settle on: each picture slides into place and is replaced by
// the same thing drawn into the planet's skeleton, which then plays that thing's own idle animation
// on a track of its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort_colors/color_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsSpaceSlot : public ColorSlot {
 public:
  qe::Weak<qe::SkeletonAnimation> skeleton;
  qe::AudioClipRef putSound;  // kept for the scenes that set it; the placing plays the item's sound
  int track = 0;              // the next free animation track

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
  // Shows or hides the drawing slots "s-<slotName>-1" to "-9" of the skeleton.
  void SetSlot(std::string_view slotName, bool visible);

 protected:
  // Hides the five kinds of things.
  void Start() override;

 private:
  // Shows the thing in the skeleton and starts its idle animation on the next free track.
  void Settle(const std::string& identifier);
};

}  // namespace QuilloryApp::GameSortColors
