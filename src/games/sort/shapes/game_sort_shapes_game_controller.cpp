/*
 * Gives the hint its end point: the position of the slot that the piece names as its right one.
 */
#include "games/sort/shapes/game_sort_shapes_game_controller.h"

#include "framework/base_dragable_object.h"

namespace QuilloryApp::GameSortShapes {

std::optional<qe::Vec3> GameSortShapesGameController::HintTarget(const qe::GameObject& item) const {
  const auto* dragable = item.GetComponent<BaseDragableObject>();
  const qe::GameObject* hole = dragable ? dragable->rightSlot.Get() : nullptr;
  // Without a draggable component or a living slot there is no target.
  if (!hole) return std::nullopt;
  return hole->GetTransform().Position();
}

}  // namespace QuilloryApp::GameSortShapes
