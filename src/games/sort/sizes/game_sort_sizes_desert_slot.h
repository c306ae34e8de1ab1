// A Desert size slot: an item is a group of up to five pictures ("item-1" to "item-5"), which all
// slide into their places at once, each showing the shadow it carries. The slot has no final scene.
#pragma once

#include "engine/document/component_registry.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizesDesertSlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizesDesertSlot"};
  static void Describe(qe::Fields<GameSortSizesDesertSlot>& fields) { fields.Base<BaseSlot>(); }

  static constexpr int kMostPictures = 5;

  void InstallItem(qe::GameObject& item) override;
};

}  // namespace QuilloryApp::GameSortSizes
