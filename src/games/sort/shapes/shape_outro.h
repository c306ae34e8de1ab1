// The end-of-game scene that the sort-by-shape outros share: the right-hand shelf slides out, the
// fanfare starts after 0.2 s, the biome's own step follows after 0.4 s, and 1.6 s after the start
// the controller is told that the outro is over.
//
// The actors that appear only in the outro are deactivated when the outro starts. An actor must not
// hold the outro itself (be its object or a parent of it): the outro would go inactive with it and
// its routines, the report among them, would never run, so the game would stop. A scene that does
// this is named in the log when it loads, and that actor is left active so that the game still ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp::GameSortShapes {

class ShapeOutro : public BaseSceneAnimation {
 public:
  void Play() override;
  qe::Routine AnimationFinished(float dt) override;

 protected:
  void Awake() override;
  void Start() override;

  // The objects hidden until the outro shows them.
  virtual std::vector<qe::GameObject*> Actors() const { return {}; }
  // What the biome does at once when the outro starts.
  virtual void BeginOwnStep() {}
  // What the biome does 0.4 s after the start.
  virtual void OwnStep() = 0;
  // Shows the actor's skeleton: active, grown from nothing to full size in 0.2 s, "out" looping.
  static void PopIn(qe::SkeletonAnimation& skeleton);
  // Runs `step` `seconds` from now.
  void After(float seconds, std::function<void()> step);

 private:
  bool HoldsThisOutro(const qe::GameObject& actor) const;
  qe::Routine RunAfter(float seconds, std::function<void()> step);
};

}  // namespace QuilloryApp::GameSortShapes
