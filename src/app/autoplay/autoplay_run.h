// A headless play of the current scene by the autoplay bot, until the reward popup shows or the
// frame budget is spent.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/engine.h"

namespace quillory {

struct AutoplayOutcome {
  bool rewarded = false;
  double rewardTime = 0;  // virtual seconds at the frame the popup appeared
  std::string failure;    // why the bot gave up before the reward, if it did
};

// Runs at most `frames` frames with the bot, and none after the frame in which the game quit or
// the bot failed; `afterFrame` (when given) is called after each of them.
AutoplayOutcome RunAutoplay(qe::Engine& engine, int frames, const std::function<void()>& afterFrame = {});

}  // namespace quillory
