// What the sorting games' outro tests watch: a controller that notes when it hears that the outro is
// over, and a slot that notes when it is told to play its part.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "framework/base_game_controller.h"
#include "framework/outro_slot.h"

namespace QuilloryApp::testing {

class OutroRecorder : public BaseGameController {
 public:
  std::vector<double> outroFinished;
  void OnOutroAnimationFinished() override { outroFinished.push_back(GetEngine().Time().time); }
};

class TimedSlot : public qe::Component, public OutroSlot {
 public:
  std::vector<double> outros;
  void PlayOutro() override { outros.push_back(GetEngine().Time().time); }
};

}  // namespace QuilloryApp::testing
