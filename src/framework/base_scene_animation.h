// A scene animation that the game controller plays as the game's intro or outro, or a round's intro
// or outro. `Play()` starts it; `AnimationFinished(dt)` waits dt seconds and reports the end through
// the controller callback of the animation's role. Every animation must report its end once, or the
// game does not go on.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace QuilloryApp {

class BaseGameController;

class BaseSceneAnimation : public qe::Component {
 public:
  static constexpr qe::DocumentType kDocumentType{"BaseSceneAnimation", qe::DocumentType::BaseOnly};
  static void Describe(qe::Fields<BaseSceneAnimation>& fields);  // beside the controller's definition

  qe::Weak<BaseGameController> gameController;

  virtual void Play() = 0;
  virtual qe::Routine AnimationFinished(float dt) = 0;

 protected:
  using Callback = void (BaseGameController::*)();
  // Waits `dt` seconds, then calls `callback` on the controller if it still exists.
  qe::Routine ReportAfter(float dt, Callback callback);
  // Starts AnimationFinished(dt) on this component.
  void FinishIn(float dt);
};

}  // namespace QuilloryApp
