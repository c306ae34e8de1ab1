/*
 * Runs the timetable shared by the outros: Play hides the shelf, starts the fanfare, calls
 * BeginOwnStep at once, and schedules OwnStep and the finish. Before that, Awake checks the actors
 * and Start hides them, both using HoldsThisOutro to spot an actor that must stay active.
 */
#include "games/sort/shapes/shape_outro.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/routine/start_routine.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "framework/base_game_controller.h"
#include "games/sort/slot_animations.h"

namespace QuilloryApp::GameSortShapes {

namespace {

constexpr float kFanfareDelay = 0.2f;
constexpr float kOwnStepDelay = 0.4f;
constexpr float kFinishSeconds = 1.6f;

// Builds the path from the object up to its root, putting each parent in front: "Monkey" under
// "Stage" gives "Stage/Monkey".
std::string PathOf(const qe::GameObject& object) {
  std::string path = object.Name();
  for (const qe::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
    path = parent->GetGameObject().Name() + "/" + path;
  return path;
}

}  // namespace

void ShapeOutro::Awake() {
  for (const qe::GameObject* actor : Actors())
    if (HoldsThisOutro(*actor))
      qe::Log(GetGameObject().GetScene().Name() + ": the outro on '" + PathOf(GetGameObject()) + "' hides '" +
              PathOf(*actor) + "', which holds the outro, so the outro could never finish; " +
              "put the outro on an object of its own");
}

void ShapeOutro::Start() {
  for (qe::GameObject* actor : Actors())
    if (!HoldsThisOutro(*actor)) actor->SetActive(false);
}

bool ShapeOutro::HoldsThisOutro(const qe::GameObject& actor) const {
  // The first test covers the outro's own object, the second its ancestors.
  return &actor == &GetGameObject() || GetTransform().IsChildOf(actor.GetTransform());
}

void ShapeOutro::Play() {
  if (BaseGameController* controller = gameController.Get()) {
    controller->HideShelf();
    // The fanfare runs as the controller's routine, not as one of this outro's.
    qe::StartRoutine(*controller, controller->PlayFanfars(kFanfareDelay));
  }
  BeginOwnStep();
  After(kOwnStepDelay, [this] { OwnStep(); });
  FinishIn(kFinishSeconds);
}

qe::Routine ShapeOutro::AnimationFinished(float dt) {
  return ReportAfter(dt, &BaseGameController::OnOutroAnimationFinished);
}

void ShapeOutro::PopIn(qe::SkeletonAnimation& skeleton) {
  constexpr float kGrowSeconds = 0.2f;
  skeleton.GetGameObject().SetActive(true);
  qe::Transform& t = skeleton.GetTransform();
  // Growth starts from zero and ends at scale 1, whatever scale the scene gave the actor.
  t.SetLocalScale({0, 0, 0});
  skeleton.GetEngine().System<qe::TweenManager>().Scale(t, 1, kGrowSeconds).SetEase(qe::Ease::OutSine);
  SetLooping(&skeleton, "out");
}

void ShapeOutro::After(float seconds, std::function<void()> step) {
  qe::StartRoutine(*this, RunAfter(seconds, std::move(step)));
}

// `step` is taken by value so that it lives in the coroutine's frame across the wait; a reference
// could dangle by then.
qe::Routine ShapeOutro::RunAfter(float seconds, std::function<void()> step) {
  co_await qe::Seconds(seconds);
  step();
}

}  // namespace QuilloryApp::GameSortShapes
