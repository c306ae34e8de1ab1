#include "games/sort/types/game_sort_types_sea_item_animation.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

namespace QuilloryApp::GameSortTypes {

void GameSortTypesSeaItemAnimation::Turn(qe::GameObject& picture, qe::Uid128 id) {
  constexpr float kRockDegrees = 7;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  qe::Transform& t = picture.GetTransform();
  tweens.NewSequence()
      .Append(tweens.RotateLocal(t, kRockDegrees * Direction(), animationTime).SetEase(qe::Ease::InOutSine))
      .Append(tweens.RotateLocal(t, -kRockDegrees * Direction(), animationTime).SetEase(qe::Ease::InOutSine))
      .SetLoops(-1)
      .SetId(id);
}

}  // namespace QuilloryApp::GameSortTypes
