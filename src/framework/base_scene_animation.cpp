/*
 * Turns the end of a scene animation into a controller callback: FinishIn starts AnimationFinished
 * on this component, and ReportAfter waits, then calls the given member function.
 */
#include "framework/base_scene_animation.h"

#include "engine/routine/start_routine.h"
#include "framework/base_game_controller.h"

namespace QuilloryApp {

void BaseSceneAnimation::Describe(qe::Fields<BaseSceneAnimation>& fields) {
  fields.Field("gameController", &BaseSceneAnimation::gameController);
}

qe::Routine BaseSceneAnimation::ReportAfter(float dt, Callback callback) {
  co_await qe::Seconds(dt);
  if (BaseGameController* controller = gameController.Get()) (controller->*callback)();
}

void BaseSceneAnimation::FinishIn(float dt) { qe::StartRoutine(*this, AnimationFinished(dt)); }

}  // namespace QuilloryApp
