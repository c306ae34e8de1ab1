#include "games/sort/types/game_sort_types_sea_item_animation.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

namespace QuilloryApp::GameSortTypes {

// The first swing goes from the picture's rest to one side; from there the rocking loops from side
// to side, so that every loop starts where the last one ended.
void GameSortTypesSeaItemAnimation::Turn(qe::GameObject& picture, qe::Uid128 id) {
  constexpr float kRockDegrees = 7;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  qe::Transform& t = picture.GetTransform();
  const float side = kRockDegrees * Direction();
  const float seconds = animationTime;
  tweens.RotateLocal(t, side, seconds)
      .SetEase(qe::Ease::InOutSine)
      .SetId(id)
      .OnComplete([&tweens, target = qe::Weak<qe::Transform>(&t), side, seconds, id] {
        qe::Transform* rocked = target.Get();
        if (!rocked) return;
        tweens.NewSequence()
            .Append(tweens.RotateLocal(*rocked, -side, seconds).SetEase(qe::Ease::InOutSine))
            .Append(tweens.RotateLocal(*rocked, side, seconds).SetEase(qe::Ease::InOutSine))
            .SetLoops(-1)
            .SetId(id);
      });
}

}  // namespace QuilloryApp::GameSortTypes
