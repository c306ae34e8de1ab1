// Small enums shared by the tween handles and the manager.
#pragma once

#include <cstdint>

namespace qe {

enum class LoopType : std::uint8_t {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every second loop plays backwards
  Incremental,  // every loop goes on from where the previous one ended
};

enum class RotateMode : std::uint8_t {
  Shortest,    // the end angle is reached by the shorter arc (at most 180°)
  BeyondFull,  // turns by the literal difference: from 0 to 720 spins twice
};

}  // namespace qe
