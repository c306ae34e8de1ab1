/*
 * Drives the animal's skeleton from its idle loop to its outro loop and adjusts it for a delivered
 * hat.
 */
#include "games/sort/colors/game_sort_colors_desert_slot.h"

#include "games/sort/slot_animations.h"

namespace QuilloryApp::GameSortColors {

void GameSortColorsDesertSlot::Start() {
  HideAll({"hat", "rug", "apples", "basket", "bag"});
  SetLooping(skeleton, "idle");
}

void GameSortColorsDesertSlot::Loaded(const std::string& identifier) {
  // Other loads leave the ear as it is. Once hidden, the ear is not shown again by this class.
  if (identifier != "hat") return;
  if (qe::SkeletonAnimation* animal = skeleton.Get())
    if (qe::Slot* ear = animal->GetSkeleton().FindSlot("s-ear")) ear->SetAlpha(0);
}

void GameSortColorsDesertSlot::PlayOutro() { SetLooping(skeleton, "out"); }

}  // namespace QuilloryApp::GameSortColors
