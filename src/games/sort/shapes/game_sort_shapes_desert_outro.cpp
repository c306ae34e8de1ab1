/*
 * Sways a holder object from Start onwards, then, once the outro is played, fades the slot sprites
 * at once and lets the skeleton play its "out" animation in the later step.
 */
#include "games/sort/shapes/game_sort_shapes_desert_outro.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

void GameSortShapesDesertOutro::Start() {
  constexpr float kSwayDegrees = 1;
  constexpr float kSwaySeconds = 3;
  // The base Start hides the outro's actors, so it must run even if there is no holder to sway.
  ShapeOutro::Start();
  qe::GameObject* holder = penataHolder.Get();
  if (!holder) return;
  qe::Transform& t = holder->GetTransform();
  // Begins at −1° because the second leg ends there: each 6 s round starts where the last one
  // stopped, without a jump.
  t.SetLocalRotation(-kSwayDegrees);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  tweens.NewSequence()
      .Append(tweens.RotateLocal(t, kSwayDegrees, kSwaySeconds).SetEase(qe::Ease::InOutSine))
      .Append(tweens.RotateLocal(t, -kSwayDegrees, kSwaySeconds).SetEase(qe::Ease::InOutSine))
      .SetLoops(-1);
}

void GameSortShapesDesertOutro::BeginOwnStep() {
  constexpr float kFadeSeconds = 0.2f;
  auto& tweens = GetEngine().System<qe::TweenManager>();
  for (const auto& slot : slots)
    if (qe::GameObject* object = slot.Get())
      if (auto* sprite = object->GetComponent<qe::SpriteRenderer>())
        tweens.ChangeColor(*sprite, qe::Color::White().WithAlpha(0), kFadeSeconds);
}

void GameSortShapesDesertOutro::OwnStep() {
  qe::SkeletonAnimation* penata = skeleton.Get();
  // From here the skeleton follows the controller's transform, so any sway inherited from its
  // former parent stops.
  if (BaseGameController* controller = gameController.Get(); penata && controller)
    penata->GetTransform().SetParent(&controller->GetTransform(), true);
  PlaySlotSound(soundEnd);
  if (penata) penata->State().SetAnimation(kSlotTrack, "out", false);
}

}  // namespace QuilloryApp::GameSortShapes
