/*
 * Sends the runner to a fixed point while its "run" animation loops, as the step that
 * ShapeOutro::Play schedules.
 */
#include "games/sort/shapes/game_sort_shapes_city_outro.h"

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "games/sort/slot_animations.h"
#include "games/sort/slot_sounds.h"

namespace QuilloryApp::GameSortShapes {

void GameSortShapesCityOutro::OwnStep() {
  constexpr qe::Vec3 kRunTo{15.5f, -4.5f, 0};
  // Starting at 0.4 s, the run ends at 3.9 s, well after the finish report due at 1.6 s.
  constexpr float kRunSeconds = 3.5f;
  if (qe::SkeletonAnimation* runner = skeleton.Get())
    GetEngine().System<qe::TweenManager>().Move(runner->GetTransform(), kRunTo, kRunSeconds);
  SetLooping(skeleton, "run");
  PlaySlotSound(soundAppear);
}

}  // namespace QuilloryApp::GameSortShapes
