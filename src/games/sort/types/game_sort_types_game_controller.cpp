/*
 * Gives the hint its end point: the home place recorded in the item, or nothing for an object
 * without a `GameSortTypesItem`.
 */
#include "games/sort/types/game_sort_types_game_controller.h"

#include "games/sort/types/game_sort_types_item.h"

namespace QuilloryApp::GameSortTypes {

std::optional<qe::Vec3> GameSortTypesGameController::HintTarget(const qe::GameObject& item) const {
  const auto* typeItem = item.GetComponent<GameSortTypesItem>();
  if (!typeItem) return std::nullopt;
  return typeItem->positionOnScene;
}

}  // namespace QuilloryApp::GameSortTypes
