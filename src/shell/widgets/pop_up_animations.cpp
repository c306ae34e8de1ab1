/*
 * The list index doubles as the track number; without a graphic nothing is started.
 */
#include "shell/widgets/pop_up_animations.h"

void PopUpAnimations::Start() {
  qe::SkeletonGraphic* graphic = popUpSkeletonGraphics.Get();
  if (!graphic) return;
  for (std::size_t i = 0; i < skeletonAnimations.size(); ++i)
    graphic->State().SetAnimation(static_cast<int>(i), skeletonAnimations[i], true);
}
