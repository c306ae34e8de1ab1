// What a game asks of the device it runs on: whether more than one finger counts, the frame rate it
// wants, and the screen orientations it may rotate to. The game sets them; a front end applies what
// its device has. On the desktop one pointer drives the input, the window loop runs at 60 frames per
// second and the screen never rotates, so these stay a record there.
//
//   auto& device = engine.System<qe::DeviceSettings>();
//   device.multiTouchEnabled = false;
//   device.allowedOrientations.portraitUpsideDown = false;
#pragma once

#include "engine/scene/system.h"

namespace qe {

// The orientations the screen may turn to on its own.
struct AllowedOrientations {
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;
};

class DeviceSettings final : public EngineSystem {
 public:
  explicit DeviceSettings(Engine& /*engine*/) {}

  bool multiTouchEnabled = true;
  int targetFrameRate = 60;
  AllowedOrientations allowedOrientations;
};

}  // namespace qe
