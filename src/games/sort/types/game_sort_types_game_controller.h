// The sort-by-type game: items lie on the middle shelf and are dragged out to their groups left and
// right of it; the hint drags the finger from the first waiting item to its home place in its group.
#pragma once

#include <optional>

#include "engine/document/component_registry.h"
#include "games/sort/refilling_shelf_game.h"

namespace QuilloryApp::GameSortTypes {

class GameSortTypesGameController : public RefillingShelfGame {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortTypesGameController"};
  static void Describe(qe::Fields<GameSortTypesGameController>& fields) { fields.Base<DragAndDropGame>(); }

 protected:
  std::optional<qe::Vec3> HintTarget(const qe::GameObject& item) const override;
};

}  // namespace QuilloryApp::GameSortTypes
