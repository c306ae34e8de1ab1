// The sort-by-shape game: shape pieces lie on the right-hand shelf and are dragged into the holes of
// their shapes; the hint drags the finger from the first waiting piece to its hole.
#pragma once

#include <optional>

#include "engine/document/component_registry.h"
#include "games/sort/refilling_shelf_game.h"

namespace QuilloryApp::GameSortShapes {

class GameSortShapesGameController : public RefillingShelfGame {
 public:
  static constexpr qe::DocumentType kDocumentType{"GameSortShapesGameController"};
  static void Describe(qe::Fields<GameSortShapesGameController>& fields) { fields.Base<DragAndDropGame>(); }

 protected:
  std::optional<qe::Vec3> HintTarget(const qe::GameObject& item) const override;
};

}  // namespace QuilloryApp::GameSortShapes
