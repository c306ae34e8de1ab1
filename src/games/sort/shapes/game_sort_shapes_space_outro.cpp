/*
 * Pops the astronaut in and, in the same step, sends the rocket off on an accelerating flight.
 */
#include "games/sort/shapes/game_sort_shapes_space_outro.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

// Lists only the astronaut, so the rocket is not hidden beforehand.
std::vector<qe::GameObject*> GameSortShapesSpaceOutro::Actors() const {
  if (qe::SkeletonAnimation* astronaut = skeleton.Get()) return {&astronaut->GetGameObject()};
  return {};
}

void GameSortShapesSpaceOutro::OwnStep() {
  constexpr qe::Vec3 kFlyTo{-17, 12, 0};
  constexpr float kFlySeconds = 2.5f;
  if (qe::SkeletonAnimation* astronaut = skeleton.Get()) PopIn(*astronaut);
  PlaySlotSound(soundAppear);
  // The flight lasts from 0.4 s to 2.9 s after the outro's start.
  if (qe::GameObject* ship = rocket.Get())
    GetEngine().System<qe::TweenManager>().Move(ship->GetTransform(), kFlyTo, kFlySeconds).SetEase(qe::Ease::InSine);
}

}  // namespace QuilloryApp::GameSortShapes
