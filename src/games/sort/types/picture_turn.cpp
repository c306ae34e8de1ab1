/*
 * Starts the turning of the "item-1" picture afresh, and does nothing for an item without one.
 */
#include "games/sort/types/picture_turn.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

namespace QuilloryApp::GameSortTypes {

void PictureTurn::Restart() {
  qe::Transform* picture = GetTransform().Find("item-1");
  if (!picture) return;
  // `turnId_` stays the same across restarts, so this ends the earlier turn; otherwise two tweens
  // would rotate one picture.
  GetEngine().System<qe::TweenManager>().Kill(qe::TweenId{turnId_});
  Turn(picture->GetGameObject(), turnId_);
}

}  // namespace QuilloryApp::GameSortTypes
