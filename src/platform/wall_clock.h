// The date and time of day as the device would tell them: UTC seconds since 1970 and the local
// offset from UTC. `engine.System<quillory::platform::WallClock>()`.
//
// A new clock is virtual: it read kDefaultNow (2026-03-02T09:00:00Z, offset 0) when the engine
// started and moves on with the engine's unscaled time, so headless runs and tests see the same
// dates on every run. `Pin` sets it to another moment (earlier ones too: a device clock can be set
// back); `UseDeviceClock` makes it read the machine's clock and time zone, as a windowed run does.
#pragma once

#include <string_view>

#include "engine/scene/system.h"

namespace qe {
class Engine;
}

namespace quillory::platform {

inline constexpr std::string_view kDefaultNow = "2026-03-02T09:00:00Z";

class WallClock final : public qe::EngineSystem {
 public:
  explicit WallClock(qe::Engine& engine);

  double UnixSeconds() const;
  int LocalOffsetSeconds() const;

  // From now on the clock is virtual and reads `unixSeconds` at this moment.
  void Pin(double unixSeconds, int offsetSeconds);
  void UseDeviceClock() { device_ = true; }
  bool IsVirtual() const { return !device_; }

 private:
  const qe::Engine& engine_;
  bool device_ = false;
  double pinnedSeconds_ = 0;
  double pinnedAtEngineTime_ = 0;  // the engine's unscaled time when pinned (0: its start)
  int offsetSeconds_ = 0;
};

}  // namespace quillory::platform
