/*
 * Checks the two directions of time conversion against tables of worked moments. Parsing yields
 * seconds since 1970 in UTC together with the offset that the text was written in, and formatting
 * turns whole seconds back into text ending in Z. The last test feeds the expected texts through
 * the parser too, which ties both directions to the same numbers.
 */
#include "platform/iso_time.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quillory::platform {
namespace {

TEST(IsoTimeTest, ReadsUtcAndOffsetTimes) {
  struct Case {
    const char* text;
    double unixSeconds;
    int offsetSeconds;
  };
  // The offset is subtracted to reach UTC: 11:00 at +02:00 is 09:00Z, so both rows share
  // 1772442000. 00:30 at +14:00 falls back to 10:30Z on 1 March.
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", 0, 0},
      {"2026-03-02T09:00:00Z", 1772442000, 0},
      {"2026-03-02T11:00:00+02:00", 1772442000, 7200},    // the same moment, written in Helsinki
      {"2026-03-02T04:30:00-04:30", 1772442000, -16200},  // and west of UTC
      {"2026-03-02T09:00:00.250Z", 1772442000.25, 0},
      {"2024-02-29T23:59:59Z", 1709251199, 0},           // a leap day
      {"2026-03-02T00:30:00+14:00", 1772361000, 50400},  // the day before in UTC
      {"1969-12-31T23:59:59Z", -1, 0},                   // before 1970
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseIsoTime(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_DOUBLE_EQ(parsed->unixSeconds, c.unixSeconds);
    EXPECT_EQ(parsed->localOffsetSeconds, c.offsetSeconds);
  }
}

TEST(IsoTimeTest, RefusesAnythingButAWholeDateAndTimeWithItsZone) {
  // Offsets end at 14:00, so +14:30 is refused although +14:00 is read above. Dates are checked
  // against the calendar: 2026 has no 29 February, and April has 30 days.
  for (const char* bad : {"",
                          "2026-03-02",
                          "2026-03-02T09:00:00",
                          "2026-03-02T09:00Z",
                          "2026-03-02 09:00:00Z",
                          "2026-3-2T09:00:00Z",
                          "2026-02-29T09:00:00Z",
                          "2026-13-01T09:00:00Z",
                          "2026-04-31T09:00:00Z",
                          "2026-03-02T24:00:00Z",
                          "2026-03-02T09:60:00Z",
                          "2026-03-02T09:00:60Z",
                          "2026-03-02T09:00:00+0200",
                          "2026-03-02T09:00:00+15:00",
                          "2026-03-02T09:00:00+14:30",
                          "2026-03-02T09:00:00+02:60",
                          "2026-03-02T09:00:00.Z",
                          "2026-03-02T09:00:00Zjunk",
                          "2026-03-02T09:00:00z",
                          "tomorrow"}) {
    EXPECT_FALSE(ParseIsoTime(bad).has_value()) << bad;
  }
}

TEST(IsoTimeTest, WritesWholeSecondsInUtcThatReadBack) {
  struct Case {
    std::int64_t unixSeconds;
    const char* text;
  };
  // Negative seconds need rounding down, while C++ division rounds toward zero: -1 / 86400 gives
  // day 0, but the moment is second 86399 of day -1.
  const Case cases[] = {
      {0, "1970-01-01T00:00:00Z"},          {1772442000, "2026-03-02T09:00:00Z"},
      {1709251199, "2024-02-29T23:59:59Z"}, {-1, "1969-12-31T23:59:59Z"},  // a day before 1970 counts down, not up
      {-86400, "1969-12-31T00:00:00Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatIsoTimeUtc(c.unixSeconds), c.text);
    EXPECT_DOUBLE_EQ(ParseIsoTime(c.text)->unixSeconds, static_cast<double>(c.unixSeconds));
  }
}

}  // namespace
}  // namespace quillory::platform
