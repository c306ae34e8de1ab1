// An animal that carries its loads: the delivered picture slides onto its back and is replaced by
// the same load drawn into the animal's skeleton. A hat covers the animal's ear.
#pragma once

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/skeleton/skeleton_animation.h"
#include "games/sort_colors/color_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsDesertSlot : public ColorSlot {
 public:
  qe::Weak<qe::SkeletonAnimation> skeleton;

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
  // Shows or hides the drawing slots "s-<slotName>-1" to "-9" of the skeleton.
  void SetSlot(std::string_view slotName, bool visible);

 protected:
  // Hides the five loads and starts "idle".
  void Start() override;
};

}  // namespace QuilloryApp::GameSortColors
