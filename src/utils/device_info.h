// Questions about the shape of the device's screen, in pixels, for pages that lay themselves out
// differently on tablets and in landscape.
#pragma once

namespace StageUtils {

class DeviceInfo {
 public:
  static constexpr double kTabletLimit = 1.61;

  // A tablet-like shape in either orientation: the long side over the short side (in double
  // precision) is at most 1.61.
  static bool IsIpad();
  // Wider than high.
  static bool IsDeviceLandscape();
  // The long side is more than twice the short side.
  static bool IsDeviceRatioBiggerThan2();
};

}  // namespace StageUtils
