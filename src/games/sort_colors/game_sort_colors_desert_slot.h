// An animal that carries its loads: the delivered picture slides onto its back and is replaced by
// the same load drawn into the animal's skeleton. A hat covers the animal's ear.
#pragma once

#include <string>

#include "games/sort_colors/skeleton_load_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsDesertSlot : public SkeletonLoadSlot {
 public:
  void PlayOutro() override;

 protected:
  // Hides the five loads and starts "idle".
  void Start() override;
  void Loaded(const std::string& identifier) override;
};

}  // namespace QuilloryApp::GameSortColors
