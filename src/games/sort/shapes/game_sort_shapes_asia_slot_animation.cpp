/*
 * Squeezes two doors to zero width before a piece is installed and stretches them back to full
 * width afterwards. Both hooks go through one helper, which plays the given sound and tweens the x
 * scale.
 */
#include "games/sort/shapes/game_sort_shapes_asia_slot_animation.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

void GameSortShapesAsiaSlotAnimation::BeforeInstallAnimation() { SetDoorsWidth(0, openWindow); }

void GameSortShapesAsiaSlotAnimation::AfterInstallAnimation() { SetDoorsWidth(1, closeWindow); }

void GameSortShapesAsiaSlotAnimation::SetDoorsWidth(float width, const qe::AudioClipRef& sound) {
  constexpr float kSeconds = 0.2f;
  PlaySlotSound(sound);
  auto& tweens = GetEngine().System<qe::TweenManager>();
  for (const auto* door : {&leftDoor, &rightDoor}) {
    qe::GameObject* object = door->Get();
    if (!object) continue;
    qe::Transform& t = object->GetTransform();
    // Drops a tween still running on this door, so that two never drive its scale at once.
    tweens.Kill(t);
    const qe::Vec3 scale = t.LocalScale();
    tweens.Scale(t, {width, scale.y, scale.z}, kSeconds);
  }
}

}  // namespace QuilloryApp::GameSortShapes
