// What the WildWest train's intro and outro share: the train, its wagons' covers and its wheels, and
// the three clips. While the component is active the wheels roll with the train: each wheel's local
// angle is −60° for every world unit of the train's x, so they stand at 0° where the train stops.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/document/component_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "framework/base_scene_animation.h"

namespace QuilloryApp::GameSortAmount {

class WildWestTrain : public BaseSceneAnimation {
 public:
  template <class Animation>
  static void Describe(qe::Fields<Animation>& fields) {
    fields.template Base<BaseSceneAnimation>()
        .Field("train", &WildWestTrain::train)
        .Field("covers", &WildWestTrain::covers)
        .Field("wheels", &WildWestTrain::wheels)
        .Field("trainSound", &WildWestTrain::trainSound)
        .Field("coverSoundOpen", &WildWestTrain::coverSoundOpen)
        .Field("coverSoundClose", &WildWestTrain::coverSoundClose);
  }

  qe::Weak<qe::GameObject> train;
  std::vector<qe::Weak<qe::GameObject>> covers;  // in the order they open and close
  std::vector<qe::Weak<qe::GameObject>> wheels;
  qe::AudioClipRef trainSound;
  qe::AudioClipRef coverSoundOpen;
  qe::AudioClipRef coverSoundClose;

  // The wheel angle for the train at world x.
  static float WheelAngle(float trainX) { return -60 * trainX; }

 protected:
  // After the tweens of the frame, so the wheels match the train as it is drawn.
  void LateUpdate() override;
  // The k-th cover (k = 1, 2, ...) turns to `degrees` 0.1 + 0.2·k s from now, in 0.3 s, with `sound`.
  void TurnCovers(float degrees, qe::Ease ease, const qe::AudioClipRef& sound);

 private:
  qe::Routine TurnCoverAfter(qe::Weak<qe::GameObject> cover, float delay, float degrees, qe::Ease ease,
                             qe::AudioClipRef sound);
};

}  // namespace QuilloryApp::GameSortAmount
