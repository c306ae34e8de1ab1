// An Arctic size slot: the item slides into its place; at the end of the game the pictures it
// received give way to the slot's animal, which plays "out" in the "big" slot and "out2" in the
// small one.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesArcticSlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesArcticSlot"};
  static void Describe(qe::Fields<GameSortSizesArcticSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("skeleton", &GameSortSizesArcticSlot::skeleton)
        .Field("objectsToHide", &GameSortSizesArcticSlot::objectsToHide);
  }

  qe::Weak<qe::GameObject> skeleton;                    // carries the animal; inactive until the outro
  std::vector<qe::Weak<qe::GameObject>> objectsToHide;  // grows by each installed picture

  void InstallItem(qe::GameObject& item) override;
  void PlayOutro() override;
};

}  // namespace QuilloryApp::GameSortSizes
