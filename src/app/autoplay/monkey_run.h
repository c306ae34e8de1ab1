// A monkey run: the monkey plays its events in the scene, then the bots take over and must still
// win. A game must reach its reward (AutoplayBot); a screen of the shell must still lead into a game
// and through it to its reward (AppAutoplay), once the popups the monkey left open are closed with
// the back key, as a child would. A run that can't go on is a stuck state; it names the seed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/engine.h"

namespace quillory {

struct MonkeyEnd {
  int exitCode = 0;  // 0: won after the monkey, or the monkey quit the game; 3: stuck
  std::string message;
};

// `frames` is the bots' budget after the monkey; `afterFrame` (when given) runs after every frame.
MonkeyEnd RunMonkey(qe::Engine& engine, std::uint64_t seed, int events, int frames,
                    const std::function<void()>& afterFrame = {});

}  // namespace quillory
