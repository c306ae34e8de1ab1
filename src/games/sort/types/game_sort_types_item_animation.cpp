/*
 * Spins the picture with a single looping tween that carries the id by which `PictureTurn` kills
 * it before a restart.
 */
#include "games/sort/types/game_sort_types_item_animation.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

namespace QuilloryApp::GameSortTypes {

void GameSortTypesItemAnimation::Turn(qe::GameObject& picture, qe::Uid128 id) {
  constexpr float kFullTurn = 360;
  // 360 degrees is the same pose as 0, hence `BeyondFull`; for the same reason one loop joins the
  // next without a jump.
  GetEngine()
      .System<qe::TweenManager>()
      .RotateLocal(picture.GetTransform(), kFullTurn * Direction(), animationTime, qe::RotateMode::BeyondFull)
      .SetLoops(-1)
      .SetId(id);
}

}  // namespace QuilloryApp::GameSortTypes
