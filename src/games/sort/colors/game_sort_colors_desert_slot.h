// An animal that carries its loads: the delivered picture slides onto its back and is replaced by
// the same load drawn into the animal's skeleton. A hat covers the animal's ear.
#pragma once

#include <string>

#include "engine/document/component_registry.h"
#include "games/sort/skeleton_load_slot.h"

namespace QuilloryApp::GameSortColors {

class GameSortColorsDesertSlot : public SkeletonLoadSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortColorsDesertSlot"};
  static void Describe(qe::Fields<GameSortColorsDesertSlot>& fields) {
    fields.Base<BaseSlot>().Field("skeleton", &GameSortColorsDesertSlot::skeleton);
  }

  void PlayOutro() override;

 protected:
  // Hides the five loads and starts "idle".
  void Start() override;
  void Loaded(const std::string& identifier) override;
};

}  // namespace QuilloryApp::GameSortColors
