// A rowing boat on the river that the cargo hops into. It bobs on the water while it waits, the big
// boat a little slower than the small one; at the end of the game the oar starts to row and the boat
// glides off to the right.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/scene/game_object.h"
#include "games/sort/sizes/size_slot.h"

namespace QuilloryApp::GameSortSizes {

class GameSortSizeWildWestSlot : public SizeSlot {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortSizeWildWestSlot"};
  static void Describe(qe::Fields<GameSortSizeWildWestSlot>& fields) {
    fields.Base<BaseSlot>()
        .Field("paddle", &GameSortSizeWildWestSlot::paddle)
        .Field("boatHolder", &GameSortSizeWildWestSlot::boatHolder);
  }

  qe::Weak<qe::GameObject> paddle;      // the oar, turning at its rowlock
  qe::Weak<qe::GameObject> boatHolder;  // what bobs: the hull with its cargo

  void InstallItem(qe::GameObject& item) override;
  // Rows off. The fanfare that goes with it is the game outro's, sounded once for all the boats.
  void PlayOutro() override;

 protected:
  void Start() override;
};

}  // namespace QuilloryApp::GameSortSizes
