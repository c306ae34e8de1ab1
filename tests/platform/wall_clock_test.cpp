#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/scene/engine.h"

namespace quillory::platform {
namespace {

constexpr double kDefaultStart = 1772442000;  // 2026-03-02T09:00:00Z

class WallClockTest : public ::testing::Test {
 protected:
  qe::Engine engine;  // 60 virtual frames per second
  WallClock& clock = engine.System<WallClock>();
};

TEST_F(WallClockTest, StartsAtTheDefaultMomentAndMovesWithUnscaledTime) {
  EXPECT_TRUE(clock.IsVirtual());
  EXPECT_DOUBLE_EQ(clock.UnixSeconds(), kDefaultStart);
  EXPECT_EQ(clock.LocalOffsetSeconds(), 0);
  engine.SetTimeScale(0.25f);  // slowed game time does not slow the day
  engine.RunFrames(120);
  EXPECT_NEAR(clock.UnixSeconds(), kDefaultStart + 2, 1e-6);
}

TEST(WallClockStart, TheDefaultMomentIsThatOfTheEnginesStart) {
  qe::Engine engine;
  engine.RunFrames(30);  // the clock is asked for the first time half a second in
  EXPECT_NEAR(engine.System<WallClock>().UnixSeconds(), kDefaultStart + 0.5, 1e-6);
}

TEST_F(WallClockTest, APinnedClockMayGoBackAndKeepsItsOffset) {
  clock.Pin(kDefaultStart + 3600, 7200);
  engine.RunFrames(60);
  EXPECT_NEAR(clock.UnixSeconds(), kDefaultStart + 3601, 1e-6);
  clock.Pin(kDefaultStart - 86400, -18000);  // the device's clock was set back a day
  EXPECT_DOUBLE_EQ(clock.UnixSeconds(), kDefaultStart - 86400);
  EXPECT_EQ(clock.LocalOffsetSeconds(), -18000);
  engine.RunFrames(6);
  EXPECT_NEAR(clock.UnixSeconds(), kDefaultStart - 86400 + 0.1, 1e-6);
}

TEST_F(WallClockTest, TheDeviceClockReadsTheMachinesTimeAndZone) {
  clock.UseDeviceClock();
  EXPECT_FALSE(clock.IsVirtual());
  const double machine = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(clock.UnixSeconds(), machine, 5);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(clock.LocalOffsetSeconds(), local.tm_gmtoff);
  clock.Pin(kDefaultStart, 0);  // pinning makes it virtual again
  EXPECT_TRUE(clock.IsVirtual());
}

}  // namespace
}  // namespace quillory::platform
