// The device-shape queries.
#include "utils/device_info.h"

#include <gtest/gtest.h>

#include "utils/utils_fixture.h"

namespace StageUtils {
namespace {

// Runs one table of screen sizes through three shape queries. Each row sets the size through the
// fixture and then asks all three, so the answers must follow the current size and not one
// remembered from an earlier row.
class DeviceInfoTest : public testing::UtilsFixture {};

TEST_F(DeviceInfoTest, TellsTabletShapesLandscapeAndVeryLongScreens) {
  struct Case {
    int width, height;
    bool ipad, landscape, longerThanTwice;
  };
  const Case cases[] = {
      {2048, 1536, true, true, false},                                     // 1.33
      {1536, 2048, true, false, false},                                    // the same tablet upright
      {1610, 1000, true, true, false},                                     // exactly 1.61 is a tablet
      {1611, 1000, false, true, false}, {1920, 1080, false, true, false},  // 1.78
      {2160, 1080, false, true, false},                                    // exactly 2
      {1080, 2340, false, false, true},                                    // 2.17, upright
      {1000, 1000, true, false, false},
  };
  // The square row is a tablet but not landscape, so landscape needs a width strictly above the
  // height. The 1080 x 2340 row shows that the ratio is longer side over shorter.
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    EXPECT_EQ(DeviceInfo::IsIpad(), c.ipad) << c.width << " x " << c.height;
    EXPECT_EQ(DeviceInfo::IsDeviceLandscape(), c.landscape) << c.width << " x " << c.height;
    EXPECT_EQ(DeviceInfo::IsDeviceRatioBiggerThan2(), c.longerThanTwice) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace StageUtils
