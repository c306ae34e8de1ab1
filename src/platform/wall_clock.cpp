/*
 * The time comes either from the machine's clock or from a pinned moment advanced by the engine's
 * unscaled time. One flag, `device_`, selects the source for both the seconds and the offset.
 */
#include "platform/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/scene/engine.h"
#include "platform/iso_time.h"

namespace quillory::platform {
namespace {

int DeviceOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

WallClock::WallClock(qe::Engine& engine) : engine_(engine) {
  // The result is dereferenced unchecked, so `kDefaultNow` must stay parseable.
  const IsoTime start = *ParseIsoTime(kDefaultNow);
  pinnedSeconds_ = start.unixSeconds;
  offsetSeconds_ = start.localOffsetSeconds;
}

void WallClock::Pin(double unixSeconds, int offsetSeconds) {
  device_ = false;
  pinnedSeconds_ = unixSeconds;
  // Remembering the engine time makes the clock start at the pin: pinned to 1000 at engine time 5,
  // it reads 1003 at engine time 8.
  pinnedAtEngineTime_ = engine_.Time().unscaledTime;
  offsetSeconds_ = offsetSeconds;
}

double WallClock::UnixSeconds() const {
  if (device_) return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return pinnedSeconds_ + (engine_.Time().unscaledTime - pinnedAtEngineTime_);
}

int WallClock::LocalOffsetSeconds() const { return device_ ? DeviceOffsetSeconds() : offsetSeconds_; }

}  // namespace quillory::platform
