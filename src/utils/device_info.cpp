#include "utils/device_info.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace StageUtils {
namespace {

// The long side over the short side of the current engine's screen.
double LongOverShortSide() {
  const qe::ScreenInfo& screen = qe::Engine::Current().Screen();
  const double longSide = std::max(screen.width, screen.height);
  const double shortSide = std::min(screen.width, screen.height);
  return longSide / shortSide;
}

}  // namespace

bool DeviceInfo::IsIpad() { return LongOverShortSide() <= kTabletLimit; }

bool DeviceInfo::IsDeviceLandscape() {
  const qe::ScreenInfo& screen = qe::Engine::Current().Screen();
  return screen.width > screen.height;
}

bool DeviceInfo::IsDeviceRatioBiggerThan2() { return LongOverShortSide() > 2; }

}  // namespace StageUtils
