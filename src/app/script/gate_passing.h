// The "pass-gate" command: waits until the math parental gate stands still on the screen, reads the
// sum it shows (parental_gate_reader.h) and taps the keys of the answer, one after another, as a
// grown-up would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/stillness.h"
#include "app/autoplay/touch_gesture.h"
#include "app/script/script_progress.h"
#include "engine/core/lifetime.h"
#include "engine/scene/engine.h"

namespace quillory {

class GatePassing {
 public:
  explicit GatePassing(qe::Engine& engine);

  // Call before each frame; `finger` plays the taps. On failure `failure` says what was seen.
  Progress Step(TouchPlayer& finger, std::string& failure);

 private:
  // True once the gate's keys have been on the screen and at the same place for a while.
  bool GateIsStill(const std::vector<qe::GameObject*>& keys);

  qe::Engine& engine_;
  double giveUpAt_;
  std::optional<std::vector<qe::Weak<qe::GameObject>>> answer_;  // the keys still to tap
  Stillness stillness_;
  int pause_ = 0;  // frames to wait before the next tap
  std::string lastSeen_;
};

}  // namespace quillory
